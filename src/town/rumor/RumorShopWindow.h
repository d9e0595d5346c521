#pragma once
#include "core/save/QuestData.h"
#include "platform/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace rw {
class HomeSceneManager;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace ui

// The rumor shop: rumors of four grades (three rows on page 1, grade 4 alone on page 2), the
// rows gated by the rumor level. Buying pays at once and draws a quest; the result window
// accepts it (it replaces the held quest and the file is written at once) or declines it
// (the price stays spent). The info button shows the held quest in the same window.
class RumorShopWindow : public Component {
public:
    // Fills the rumor shop's frame (the town builder made the frame, title, close and coins).
    static RumorShopWindow* Build(GameObject* frame, GameObject* root, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    GameObject* rumorShopPanel = nullptr;
    GameObject* rumorShopRows[3] = {};
    ui::Text* rumorShopPriceText[3] = {};
    ui::Text* rumorShopLvText[3] = {};
    GameObject* rumorShopPageButtons = nullptr; // page 1 and page 2 buttons
    ui::Button* rumorShopPageButton[2] = {};
    ui::Button* rumorShopBuyButton[3] = {};

    // The result window.
    GameObject* rumorResultPanel = nullptr;
    ui::RectTransform* rumorResultWindowRect = nullptr;
    ui::Text* rumorResultTitle = nullptr;
    ui::Text* rumorResultBossName = nullptr;
    ui::Text* rumorResultWave = nullptr;
    ui::Text* rumorResultComment = nullptr;
    std::vector<ui::Image*> rumorResultLvIcons;
    GameObject* rumorResultYesButton = nullptr;
    GameObject* rumorResultNoButton = nullptr;
    GameObject* rumorResultCloseButton = nullptr;

    int rumorResultMode = 0; // 0 a fresh purchase (yes / no), 1 the held quest (close only)
    std::optional<QuestData> questBuyData;

    // Rows 2 and 3 and the page buttons by the rumor level read at town start.
    void ApplyRumorLv(int rumorLv);
    void InitRumorShop();
    void OnRumorShopPageButton(int buttonNo);
    void UpdateRumorShopPage1();
    void UpdateRumorShopPage2();
    void OnRumorShopBuyButton(int buyNo);
    // A buy button whose rumor costs more than the coins held looks off (its press is refused).
    void ShowAffordable();
    void UpdateRumorResultData1();
    void OnRumorInfoButton();
    void UpdateRumorResultData2();
    void UpdateRumorResultLv(int lv);
    void OnRumorResultYesButton();
    void OnRumorResultNoButton();
    void OnRumorResultCloseButton();
    void OnRumorShopCloseButton();
    void HideRumorShopWindow();

private:
    static std::string LvLabel(int grade); // "Lv 2"
    int Price(int grade) const;            // grade 1..4
    int GradeOf(int row) const;            // on the page shown
    void ShowRow(int row, int grade);
    void FillResult(const QuestData& quest);
    void ShowResultWindow();
    void CloseResult();
};

} // namespace rw
