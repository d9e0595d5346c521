/*
 * Builds widgets that the stage's windows have in common and lays out the video offer.
 * MakeMovieOffer starts from MakeTextButton and adds a coin and a sum; ShowMovieOffer later finds
 * the caption and the coin by their object names, so the names used in both places must agree. The
 * row is placed when the offer is shown, because the sum and so the row's width are known only
 * then.
 */
#include "stage/window/StageWindowParts.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/scene/StageHudWidgets.h"
#include "stage/scene/StageSceneManager.h"

#include <algorithm>

namespace rw::stagewindow {

using namespace stagehud;

namespace {
// The offer button: its caption, then the coin and the sum, as one row centred in the button.
const Vec2 kOfferSize{320.f, 70.f};
constexpr float kOfferPadding = 14.f; // to the button's edges
constexpr float kOfferCaptionSize = 28.f;
constexpr float kCoinSize = 30.f, kCoinGap = 8.f, kSumGap = 4.f;
} // namespace

std::function<void()> Action(StageSceneManager& m, void (StageSceneManager::*action)()) {
    // The weak handle is tested at each call, so a button that outlives the controller turns into
    // one that does nothing.
    return [weak = m.weakAs(&m), action] {
        if (auto* s = weak.get()) (s->*action)();
    };
}

ui::Button* MakeTextButton(GameObject* parent, const std::string& name, const std::string& caption, Vec2 pos,
                           Vec2 size, std::function<void()> onClick) {
    auto* b = MakeButton(parent, name, "UI/Button", kCenter, pos, size);
    MakeLabel(b->gameObject(), "Caption", caption, 28.f, kCenter, {0.f, 0.f}, {size.x - 16.f, size.y - 8.f});
    b->onClick.AddListener(std::move(onClick));
    return b;
}

GameObject* MakeModalPanel(GameObject* root, const std::string& name, Vec2 windowSize, GameObject** window) {
    auto* dim = MakeImage(root, name, "UI/White", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    // Reaches past the safe area to the screen's edges; the window stays centred.
    dim->rectTransform()->Stretch(-ui::Canvas::kWidth, -ui::Canvas::kWidth, -ui::Canvas::kHeight,
                                  -ui::Canvas::kHeight);
    dim->color = Color{0.f, 0.f, 0.f, 0.55f};
    dim->raycastTarget = true;
    auto* win = MakeImage(dim->gameObject(), "Window", "UI/Window", kCenter, {0.f, 0.f}, windowSize);
    win->raycastTarget = true;
    *window = win->gameObject();
    dim->gameObject()->SetActive(false);
    return dim->gameObject();
}

GameObject* MakeMovieOffer(GameObject* window, const std::string& name, Vec2 pos, ui::Text** coinText,
                           std::function<void()> onClick) {
    auto* b = MakeTextButton(window, name, "", pos, kOfferSize, std::move(onClick));
    // The caption goes in through the child's name, the same "Caption" that MakeTextButton gives
    // it and ShowMovieOffer looks up.
    b->gameObject()->FindChild("Caption")->GetComponent<ui::Text>()->SetText(StageText("StageWord009"));
    MakeImage(b->gameObject(), "Coin", "UI/Coin", kCenter, {0.f, 0.f}, {kCoinSize, kCoinSize});
    *coinText = MakeLabel(b->gameObject(), "CoinText", "", 26.f, kCenter, {0.f, 0.f}, {90.f, 40.f}, 1,
                          Color::Rgba8(255, 230, 120));
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

void ShowMovieOffer(GameObject* offer, ui::Text* coinText, int coins) {
    if (coinText) coinText->SetText("+" + std::to_string(coins));
    if (offer) offer->SetActive(true);
    // The row can be laid out only with both parts there; with one missing, the other has still
    // been updated above.
    if (!offer || !coinText) return;
    // Measured as drawn, the row is centred; a row too wide for the button shrinks its caption.
    auto* caption = offer->FindChild("Caption")->GetComponent<ui::Text>();
    auto* coin = offer->FindChild("Coin")->GetComponent<ui::RectTransform>();
    const float room = kOfferSize.x - 2 * kOfferPadding;
    const float sumWidth = coinText->PreferredSize().x;
    // Back to full size before measuring, or a caption shrunk by an earlier call would stay small
    // when a shorter sum leaves it room.
    caption->fontSize = kOfferCaptionSize;
    float captionWidth = caption->PreferredSize().x;
    const float rest = kCoinGap + kCoinSize + kSumGap + sumWidth;
    // The button has 320 - 28 = 292 units of room. With a sum 50 wide, the rest takes 8 + 30 + 4 +
    // 50 = 92 and leaves 200, so a caption 250 wide is scaled by 0.8 to size 22.4. The scale stops
    // at 0.5, and a very long caption may then still overrun.
    if (captionWidth + rest > room && captionWidth > 0) {
        caption->fontSize *= std::max(0.5f, (room - rest) / captionWidth);
        // Measured again, as the text's real width at the new size decides where the coin goes.
        captionWidth = caption->PreferredSize().x;
    }
    float x = -(captionWidth + rest) / 2;
    // Puts a part's centre half its width right of the running left edge, then moves the edge past
    // it. For a caption of 100 and a sum of 50 the row is 192 wide: x starts at -96, and the
    // centres fall at -46, 27 and 71.
    auto place = [&x](ui::RectTransform* rt, float width) {
        rt->anchoredPosition.x = x + width / 2;
        rt->sizeDelta.x = width;
        x += width;
    };
    place(caption->rectTransform(), captionWidth);
    x += kCoinGap;
    place(coin, kCoinSize);
    x += kSumGap;
    place(coinText->rectTransform(), sumWidth);
}

std::shared_ptr<Sequence> Pulse(GameObject* window) {
    return Sequence::Create(window)
        ->Append(tween::Scale(window, {1.25f, 1.25f}, 0.2f))
        ->Append(tween::Scale(window, {1.f, 1.f}, 0.2f));
}

} // namespace rw::stagewindow
