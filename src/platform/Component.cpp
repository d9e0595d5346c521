/*
 * Holds what behaviours share: their enabled state, a creation serial and a table of methods
 * callable by name. Delayed calls go to the scheduler with a weak handle, so they do not keep the
 * component alive.
 */
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include <typeinfo>

namespace rw {

namespace {
long g_nextSerial = 0;
}

Component::Component() : serial_(g_nextSerial++), token_(std::make_shared<char>(0)) {}

Component::~Component() = default;

Transform& Component::transform() const {
    // Needs an owner; calling this from a constructor is too early.
    return owner_->transform;
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Without an active owner only the flag changes, and no hook runs.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (on) owner_->scene()->NoteStartsPending();
    if (on)
        OnEnable();
    else
        OnDisable();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::Invoke(const std::string& method, float delaySeconds) {
    Scheduler::Schedule(weak(), method, delaySeconds);
}

bool Component::CallMethod(const std::string& method) {
    auto it = methods_.find(method);
    if (it == methods_.end()) return false;
    // Copy: the method may rebind itself or others while running.
    auto fn = it->second;
    fn();
    return true;
}

void Component::BindMethod(const std::string& method, std::function<void()> fn) {
    // Binding a name again replaces its earlier function.
    methods_[method] = std::move(fn);
}

} // namespace rw
