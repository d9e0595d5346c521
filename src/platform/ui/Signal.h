#pragma once
#include <functional>
#include <vector>

namespace rw::ui {

// A list of listeners called in the order they were added. Listeners may add or clear
// listeners while it fires; those changes apply from the next Invoke.
template <class... Args> class Signal {
public:
    using Fn = std::function<void(Args...)>;
    void AddListener(Fn f) { fns_.push_back(std::move(f)); }
    void RemoveAllListeners() { fns_.clear(); }
    size_t listenerCount() const { return fns_.size(); }
    void Invoke(Args... args) const {
        auto copy = fns_;
        for (auto& f : copy)
            if (f) f(args...);
    }

private:
    std::vector<Fn> fns_;
};

} // namespace rw::ui
