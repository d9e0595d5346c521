// The drop notices' layout: one row under the top-right corner, the purse at the right and the
// item notice left of it, both above the stage-title and boss banners' reach.
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/scene/StageHudWidgets.h"
#include "stage/window/DropWindow.h"
#include "stage/window/StageWindowParts.h"

namespace rw {

using namespace stagehud;
using stagewindow::kCenter;

namespace {
const Vec2 kTopRight{1.f, 1.f};
} // namespace

DropWindow* DropWindow::BuildDropCoinWindow(GameObject* root) {
    auto* coin = MakeImage(root, "DropCoinWindow", "UI/Panel", kTopRight, {-200.f, -120.f}, {300.f, 56.f});
    MakeImage(coin->gameObject(), "Coin", "UI/Coin", {0.f, 0.5f}, {34.f, 0.f}, {36.f, 36.f});
    auto* text = MakeLabel(coin->gameObject(), "Text", "0", 28.f, kCenter, {22.f, 0.f}, {220.f, 46.f});
    return Attach(coin->rectTransform(), text, true);
}

DropWindow* DropWindow::BuildDropItemWindow(GameObject* root) {
    auto* item = MakeImage(root, "DropItemWindow", "UI/Panel", kTopRight, {-570.f, -120.f}, {420.f, 56.f});
    auto* text = MakeLabel(item->gameObject(), "Text", "", 26.f, kCenter, {0.f, 0.f}, {400.f, 46.f});
    return Attach(item->rectTransform(), text, false);
}

} // namespace rw
