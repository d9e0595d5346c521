/*
 * Keeps delayed method calls in a map sorted by due time and runs those that have come due.
 * Schedule adds entries; RunDue takes the due ones out, then calls each by name on its component
 * if that still lives.
 */
#include "platform/Scheduler.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <typeinfo>
#include <utility>
#include <vector>

namespace rw {

namespace {
struct Call {
    Weak<Component> target;
    std::string method;
};
// Keyed by (due time, order of scheduling) so equal times run in the order they were asked.
std::map<std::pair<double, long>, Call>& calls() {
    static std::map<std::pair<double, long>, Call> c;
    return c;
}
long g_seq = 0;

std::string TypeName(const Component& c) {
    int status = 0;
    // The demangled buffer comes from malloc, hence the free below; on failure the raw type name
    // is used.
    char* d = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : typeid(c).name();
    std::free(d);
    return name;
}
} // namespace

void Scheduler::Schedule(Weak<Component> target, const std::string& method, float delaySeconds) {
    if (!target) return;
    // Zero and negative delays both mean due now.
    double due = Time::time + (delaySeconds > 0.f ? delaySeconds : 0.f);
    calls().emplace(std::make_pair(due, g_seq++), Call{std::move(target), method});
}

void Scheduler::RunDue() {
    // While time is stopped even calls with no delay wait.
    if (Time::timeScale <= 0.f) return;
    // Take what is due now; calls scheduled while these run wait for the next frame.
    std::vector<Call> due;
    auto& c = calls();
    // g_seq is the next unused number, so entries due exactly now sort before this key and are
    // included.
    auto end = c.upper_bound({Time::time, g_seq});
    for (auto it = c.begin(); it != end; ++it)
        due.push_back(std::move(it->second));
    c.erase(c.begin(), end);
    for (Call& call : due) {
        Component* comp = call.target.get();
        // Checked just before each call, since an earlier one may have destroyed this target.
        if (!comp || comp->isDestroyed()) continue;
        if (!comp->CallMethod(call.method)) {
            std::string owner = comp->gameObject() ? comp->gameObject()->name : "?";
            Log::WarnOnce("Invoke: no method '" + call.method + "' on " + TypeName(*comp) + " of '" + owner +
                          "'");
        }
    }
}

void Scheduler::Clear() {
    calls().clear();
}

size_t Scheduler::PendingCount() {
    return calls().size();
}

} // namespace rw
