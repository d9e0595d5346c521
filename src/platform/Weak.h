#pragma once
#include <memory>

namespace rw {

// Non-owning reference that turns null once its object is destroyed. Objects and components
// carry a life token; delayed calls, tweens and callbacks hold a Weak so they end quietly.
template <class T> class Weak {
public:
    Weak() = default;
    Weak(T* p, const std::shared_ptr<char>& token) : ptr_(p), token_(token) {}
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

} // namespace rw
