#pragma once
#include "platform/Weak.h"
#include <string>

namespace rw {

class Component;

// Delayed calls by method name in scaled game time, run after Update each frame.
class Scheduler {
public:
    static void Schedule(Weak<Component> target, const std::string& method, float delaySeconds);
    static void RunDue(); // engine internal
    static void Clear();  // engine internal (tests)
    static size_t PendingCount();
};

} // namespace rw
