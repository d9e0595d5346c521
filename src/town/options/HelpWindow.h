#pragma once
#include "platform/Component.h"

#include <string>

namespace rw {
class HomeSceneManager;
struct HelpRow;
namespace ui {
class ScrollRect;
class Text;
} // namespace ui

// The menu's help tab: the help table's topics four to a page, with page arrows that wrap,
// and a detail panel with a topic's full text.
class HelpWindow : public Component {
public:
    // Fills the menu's help main window; the detail panel goes on root, above the menu.
    static HelpWindow* Build(GameObject* mainWindow, GameObject* root, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    ui::Text* helpTitleText[4] = {};
    ui::Text* helpPageText = nullptr;
    GameObject* helpDetailPanel = nullptr;
    ui::Text* helpDetailTitle = nullptr;
    ui::Text* helpDetailText = nullptr;
    ui::ScrollRect* helpScrollRect = nullptr;

    void UpdateHelpData();
    void OnHelpCursorButton(int buttonNo);
    void OnHelpDetailButton(int buttonNo);
    void UpdateHelpDetailData(int checkNo);
    void OnHelpDetailCloseButton();

private:
    // The help row of topic k (0..3) on the current page; nullptr past the table.
    const HelpRow* Row(int k) const;
};

} // namespace rw
