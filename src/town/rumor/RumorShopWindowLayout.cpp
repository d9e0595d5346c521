// The rumor shop's layout: three rows of grade, price and buy, the page buttons, the way to
// the rumor bought last, and the result window above the shop.
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/rumor/RumorShopWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;

namespace {

// Builds the window once for both uses, a fresh purchase and the held quest. The texts that depend
// on the quest start empty and are filled by FillResult before the window is shown.
void BuildResultWindow(GameObject* root, RumorShopWindow& w, int stars) {
    // The backdrop goes to rumorResultPanel and the frame comes back as f. Showing or hiding the
    // panel thus takes everything along, while the pop moves the frame alone and leaves the
    // backdrop still.
    GameObject* f = town::MakeSubWindow(root, "RumorResultWindow", {800, 540}, &w.rumorResultPanel);
    w.rumorResultWindowRect = f->GetComponent<RectTransform>();
    w.rumorResultTitle = MakeText(f, "RumorResultTitle", Place{{0, -26}, {720, 52}, Anchor::Top}, "", 34.f);
    w.rumorResultTitle->bold = true;

    const float labelX = 90, valueX = 330;
    auto caption = [&](const char* name, const char* key, float y) {
        MakeText(f, name, Place{{labelX, y}, {230, 44}, Anchor::TopLeft}, Word(key), 26.f, HAlign::Left)
            ->color = town::kCaptionColor;
    };
    caption("RumorResultLvCaption", "MapWord007", -100);
    for (int i = 0; i < stars; ++i) {
        // Stars stand 40 apart and are 34 wide, so the third one (i = 2) starts at 330 + 80 = 410.
        // The empty and the lit star share this place: hiding the lit one leaves the empty one in
        // view.
        const Place p{{valueX + 40.f * float(i), -106}, {34, 34}, Anchor::TopLeft};
        MakeImage(f, "RumorResultLvOff" + std::to_string(i + 1), p, Resources::GetSprite("UI/StarOff"))
            ->raycastTarget = false;
        ui::Image* star =
            MakeImage(f, "RumorResultLvIcon" + std::to_string(i + 1), p, Resources::GetSprite("UI/Star"));
        star->raycastTarget = false;
        // The push order is the left to right order, which UpdateRumorResultLv relies on to light
        // the first icons. Only the lit stars are kept, as the empty ones never change.
        w.rumorResultLvIcons.push_back(star);
    }
    caption("RumorResultBossCaption", "MapWord008", -156);
    w.rumorResultBossName = MakeText(
        f, "RumorResultBossName", Place{{valueX, -156}, {400, 44}, Anchor::TopLeft}, "", 28.f, HAlign::Left);
    caption("RumorResultWaveCaption", "MapWord009", -212);
    w.rumorResultWave = MakeText(f, "RumorResultWave", Place{{valueX, -212}, {400, 44}, Anchor::TopLeft}, "",
                                 28.f, HAlign::Left);

    // Its wording is fixed here; later it is only shown for a fresh purchase and hidden for the
    // held quest.
    w.rumorResultComment = MakeText(f, "RumorResultComment", Place{{0, -280}, {700, 100}, Anchor::Top},
                                    Word("ShopWord007"), 24.f);
    w.rumorResultComment->verticalAlignment = VAlign::Top;
    w.rumorResultYesButton =
        MakeButton(f, "RumorResultYesButton", Place{{-140, 32}, {240, 76}, Anchor::Bottom},
                   Word("ShopWord020"), [&w] { w.OnRumorResultYesButton(); })
            ->gameObject();
    Button* no = MakeButton(f, "RumorResultNoButton", Place{{140, 32}, {240, 76}, Anchor::Bottom},
                            Word("ShopWord021"), [&w] { w.OnRumorResultNoButton(); });
    // No is the choice handed over as the safe one, since Yes overwrites the held quest and No
    // leaves it alone.
    ui::FocusSafeChoice(no);
    w.rumorResultNoButton = no->gameObject();
    // Close is centred and 240 wide, so it overlaps both Yes and No, which sit 140 to either side.
    // Only one set may be visible at a time, and the two UpdateRumorResultData methods see to
    // that.
    w.rumorResultCloseButton =
        MakeButton(f, "RumorResultCloseButton", Place{{0, 32}, {240, 76}, Anchor::Bottom},
                   Word("TownWord005"), [&w] { w.OnRumorResultCloseButton(); })
            ->gameObject();
}

} // namespace

// The manager's rumorShopPanel must be set before this runs, because it is copied here and is what
// hiding the shop switches off. The button handlers keep a plain pointer to the component, which
// lives on the frame.
RumorShopWindow* RumorShopWindow::Build(GameObject* frame, GameObject* root, HomeSceneManager& m) {
    auto* w = frame->AddComponent<RumorShopWindow>();
    w->manager = &m;
    w->rumorShopPanel = m.shops.rumorShopPanel;
    for (int r = 0; r < 3; ++r) {
        const std::string n = std::to_string(r + 1);
        // Rows are 116 tall on a pitch of 128, which leaves a gap of 12: their tops lie at -96,
        // -224 and -352.
        GameObject* row =
            MakePanel(frame, "RumorShopRow" + n,
                      Place{{0, -96.f - 128.f * float(r)}, {920, 116}, Anchor::Top}, Look::Panel)
                ->gameObject();
        w->rumorShopRows[r] = row;
        w->rumorShopLvText[r] = MakeText(row, "RumorShopLvText" + n, Place{{30, 0}, {300, 60}, Anchor::Left},
                                         LvLabel(r + 1), 32.f, HAlign::Left);
        w->rumorShopLvText[r]->bold = true;
        w->rumorShopLvText[r]->verticalAlignment = VAlign::Middle;
        // Left empty here; InitRumorShop or a page update writes the price.
        w->rumorShopPriceText[r] =
            town::MakeCoinAmount(row, "RumorShopPriceText" + n, {360, -42}, 240, "", 30.f);
        // The row is captured by value, so each button keeps its own 0, 1 or 2 after the loop has
        // moved on.
        w->rumorShopBuyButton[r] = MakeButton(
            row, "RumorShopBuyButton" + n, Place{{-24, 0}, {200, 80}, Anchor::Right}, Word("ShopWord001"),
            [w, r] { w->OnRumorShopBuyButton(r); }, 28.f);
    }
    // Page buttons beside the coin count; they matter only once page 2 exists.
    w->rumorShopPageButtons =
        MakeNode(frame, "RumorShopPageButtons", Place{{0, 20}, {400, 64}, Anchor::Bottom});
    // The handler gets p from zero while the label counts from one: the button marked 2 sends 1,
    // which OnRumorShopPageButton turns into page index 2.
    for (int p = 0; p < 2; ++p)
        w->rumorShopPageButton[p] = MakeButton(
            w->rumorShopPageButtons, "RumorShopPageButton" + std::to_string(p + 1),
            Place{{p == 0 ? -100.f : 100.f, 0}, {180, 64}, Anchor::Center},
            Word("ShopWord006") + " " + std::to_string(p + 1), [w, p] { w->OnRumorShopPageButton(p); }, 24.f);
    // Kept with the manager's shop parts rather than in this component; accepting a rumor shows it
    // from there.
    m.shops.rumorInfoButton = MakeButton(
                                  frame, "RumorInfoButton", Place{{-30, 20}, {230, 64}, Anchor::BottomRight},
                                  Word("ShopWord008"), [w] { w->OnRumorInfoButton(); }, 24.f)
                                  ->gameObject();
    // Made under root and not under the shop's frame, so its backdrop can stretch over the whole
    // of root. The highest rumor level sets how many stars there are.
    BuildResultWindow(root, *w, m.rumorLvMax);
    return w;
}

} // namespace rw
