// The provisions window's layout: its two rows of picture, name, quantity, total and buy.
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/shop/ShopWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;

namespace {

// One row of the shop: picture, name, owned count, quantity controls, total and buy button.
void BuildRow(GameObject* frame, ShopWindow& w, int calNo, float y) {
    // Object names count from 1, while calNo counts from 0 and indexes the widget arrays.
    const std::string n = std::to_string(calNo + 1);
    GameObject* row =
        MakePanel(frame, "ShopRow" + n, Place{{0, y}, {920, 180}, Anchor::Top}, Look::Panel)->gameObject();

    // The potion: the gauge colour of what it restores, as on the stage's buttons.
    ui::Image* cell = MakeImage(row, "ShopItemImage" + n, Place{{24, -40}, {100, 100}, Anchor::TopLeft},
                                Resources::GetSprite("UI/ItemCell"));
    // The pictures are decoration, so neither the cell nor the fill takes part in pointer hits.
    cell->raycastTarget = false;
    MakeImage(cell->gameObject(), "ShopItemFill" + n, Place{{0, 0}, {64, 44}, Anchor::Center},
              Resources::GetSprite(calNo == 0 ? "UI/GaugeHp" : "UI/GaugeSp"))
        ->raycastTarget = false;

    MakeText(row, "ShopItemName" + n, Place{{144, -22}, {330, 50}, Anchor::TopLeft},
             Word(calNo == 0 ? "ShopWord018" : "ShopWord019"), 30.f, HAlign::Left)
        ->bold = true;
    HomeSceneManager& m = *w.manager;
    // Starts empty, as does the total below; UpdateShopData has to run before the row reads
    // properly.
    w.shopItemNumText[calNo] = MakeText(
        row, "ShopItemNumText" + n, Place{{144, -76}, {330, 40}, Anchor::TopLeft}, "", 24.f, HAlign::Left);
    // The unit price is written once, from the manager's value at build time, and no update method
    // touches it again.
    town::MakeCoinAmount(row, "ShopUnitPriceText" + n, {144, -124}, 330,
                         std::to_string(calNo == 0 ? m.shopItemBaseCoin1 : m.shopItemBaseCoin2) + " / " +
                             Word("ShopWord003"),
                         22.f);

    // Quantity: - [n] + MAX
    MakeButton(
        row, "ShopDecButton" + n, Place{{480, -30}, {64, 64}, Anchor::TopLeft}, "-",
        [&w, calNo] { w.OnShopDecButton(calNo); }, 34.f);
    // The starting number is written here because UpdateShopData does not redraw it. It comes from
    // the manager, which holds the wanted quantity.
    w.shopBuyCountText[calNo] =
        MakeText(row, "ShopBuyCountText" + n, Place{{548, -30}, {72, 64}, Anchor::TopLeft},
                 std::to_string(calNo == 0 ? m.shopWantBuyCount1 : m.shopWantBuyCount2), 34.f);
    w.shopBuyCountText[calNo]->verticalAlignment = VAlign::Middle;
    // The handlers take calNo by value, as the parameter is gone once this function returns; w
    // refers to the component itself, which stays on the frame.
    MakeButton(
        row, "ShopIncButton" + n, Place{{624, -30}, {64, 64}, Anchor::TopLeft}, "+",
        [&w, calNo] { w.OnShopIncButton(calNo); }, 34.f);
    MakeButton(
        row, "ShopMaxButton" + n, Place{{696, -30}, {86, 64}, Anchor::TopLeft}, "MAX",
        [&w, calNo] { w.OnShopMaxButton(calNo); }, 24.f);

    // Total and buy.
    MakeText(row, "ShopTotalCaption" + n, Place{{480, -112}, {120, 44}, Anchor::TopLeft}, Word("ShopWord002"),
             24.f, HAlign::Left);
    w.shopTotalCoinText[calNo] =
        town::MakeCoinAmount(row, "ShopTotalCoinText" + n, {600, -118}, 190, "", 28.f);
    // Its left edge lies at 920 - 20 - 110 = 790, exactly where the total's field ends (600 +
    // 190), so widening either one makes them overlap.
    w.shopBuyButton[calNo] = MakeButton(
        row, "ShopBuyButton" + n, Place{{-20, 0}, {110, 140}, Anchor::Right}, Word("ShopWord001"),
        [&w, calNo] { w.OnShopBuyButton(calNo); }, 28.f);
}

} // namespace

ShopWindow* ShopWindow::Build(GameObject* frame, HomeSceneManager& m) {
    auto* w = frame->AddComponent<ShopWindow>();
    // Must be set before the rows are built, since BuildRow reads prices and wanted quantities
    // through it. The manager's shopPanel likewise has to exist by now.
    w->manager = &m;
    w->shopPanel = m.shops.shopPanel;
    BuildRow(frame, *w, 0, -96);
    // The first row runs from -96 to -276, being 180 tall, so this one starts 14 below it.
    BuildRow(frame, *w, 1, -290);
    return w;
}

} // namespace rw
