#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace rw {

// Base of the process-wide managers: exactly one instance of T lives for the whole run.
// The first T created survives every scene change; a copy created later (a manager placed in
// a scene that is entered again) removes itself in its creation step. Derived classes put
// their own creation work in SingletonAwake, which runs only for the instance that stays.
template <class T> class Singleton : public Component {
public:
    // The live instance, or the first active T of the loaded scene (stored for later calls).
    static T* Instance() {
        if (T* t = slot_.get()) return t;
        T* found = Scene::Current().FindObjectOfType<T>();
        slot_ = found ? found->weakAs(found) : Weak<T>();
        return found;
    }

    // True for a copy that removed itself.
    bool isDuplicate() const { return duplicate_; }

protected:
    void Awake() final {
        if (Instance() != static_cast<T*>(this)) {
            duplicate_ = true;
            SetEnabled(false); // no Start or Update before the end-of-frame removal
            RemoveDuplicate();
            return;
        }
        gameObject()->DontDestroyOnLoad();
        SingletonAwake();
    }
    virtual void SingletonAwake() {}
    // What a copy removes: its own component (managers that own their object override this).
    virtual void RemoveDuplicate() { Scene::Destroy(this); }

private:
    inline static Weak<T> slot_;
    bool duplicate_ = false;
};

} // namespace rw
