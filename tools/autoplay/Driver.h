#pragma once
#include "platform/Harness.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace rw::autoplay {

// A step of the campaign that could not be done (a missing button, a scene that never came):
// the game is stuck and the campaign stops there.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The harness as a player's hands: every action either happens or throws Stuck.
class Driver {
public:
    explicit Driver(Harness& h) : h_(h) {}

    Harness& harness() { return h_; }
    bool Has(const std::string& button) const { return h_.FindButton(button) != nullptr; }
    void Click(const std::string& button);
    bool TryClick(const std::string& button); // false when there is no such button now
    void Frames(int n);
    // Closes an advert over the screen (its close button comes after a short countdown).
    void CloseAdvert() { TryClick("AdCloseButton"); }
    // Runs frames (calling each() before every frame) until done() holds; throws after
    // maxSeconds of game time.
    void Until(const std::function<bool()>& done, float maxSeconds, const std::string& what,
               const std::function<void()>& each = {});
    void UntilScene(const std::string& scene, float maxSeconds);
    void UntilButton(const std::string& button, float maxSeconds);
    double Seconds() const { return frames_ / 60.0; } // game time run through this driver

private:
    Harness& h_;
    long frames_ = 0;
};

} // namespace rw::autoplay
