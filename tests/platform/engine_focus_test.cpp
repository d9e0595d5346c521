#include "platform/AudioDevice.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include <gtest/gtest.h>

namespace rw {
namespace {

TEST(WindowFocus, LosingFocusReleasesKeysAndPausesEveryVoiceUntilItIsBack) {
    AppOptions o;
    o.firstScene = "";
    Harness h(o);
    Input::PressKey("Space");
    h.app().SetFocused(false);
    EXPECT_TRUE(AudioDevice::IsPaused());
    EXPECT_FALSE(Input::GetKey("Space")); // a key held while away would stick
    h.app().SetFocused(false);            // a second loss (minimised too) changes nothing
    EXPECT_TRUE(AudioDevice::IsPaused());
    h.app().SetFocused(true);
    EXPECT_FALSE(AudioDevice::IsPaused());
}

} // namespace
} // namespace rw
