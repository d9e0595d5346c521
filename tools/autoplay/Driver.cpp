/*
 * Turns harness calls into steps that either succeed or throw Stuck, and counts the frames they
 * take, so every wait limit is game time at 60 frames a second.
 */
#include "Driver.h"

namespace rw::autoplay {

void Driver::Click(const std::string& button) {
    if (!h_.Click(button)) throw Stuck(h_.error());
    ++frames_;
}

bool Driver::TryClick(const std::string& button) {
    if (!Has(button) || !h_.Click(button)) return false;
    ++frames_;
    return true;
}

void Driver::Frames(int n) {
    h_.Frames(n);
    frames_ += n;
}

void Driver::Until(const std::function<bool()>& done, float maxSeconds, const std::string& what,
                   const std::function<void()>& each) {
    // A limit of 5 s allows 300 frames.
    const long limit = long(maxSeconds * 60.f);
    for (long i = 0; i < limit; ++i) {
        if (done()) return;
        CloseAdvert();
        if (each) each();
        if (done()) return;
        h_.Frames(1);
        ++frames_;
    }
    // Asked once more because the last frame run by the loop may be the one that made the
    // condition true.
    if (!done())
        throw Stuck("waited " + std::to_string(int(maxSeconds)) + " s for " + what + " in " + h_.SceneName());
}

void Driver::UntilScene(const std::string& scene, float maxSeconds) {
    Until([&] { return h_.SceneName() == scene; }, maxSeconds, "scene " + scene);
}

void Driver::UntilButton(const std::string& button, float maxSeconds) {
    Until([&] { return Has(button); }, maxSeconds, "button " + button);
}

} // namespace rw::autoplay
