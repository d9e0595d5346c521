#pragma once

namespace rw {

// Where the clear screen's logic puts OK: beside the video offer, or centred when it is alone.
struct GameClearWindowLayout {
    static constexpr float kButtonRowY = -200.f;
    static constexpr float kOfferX = -120.f;
    static constexpr float kOkBesideOfferX = 180.f;
    static constexpr float kOkAloneX = 0.f;
};

} // namespace rw
