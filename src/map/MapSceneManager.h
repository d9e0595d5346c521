#pragma once
#include "core/save/QuestData.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include <string>
#include <vector>

namespace rw {
class GameObject;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace ui

// The world map: pages through the opened story stages, shows the selected stage's story and
// the held quest, and starts either of them or goes back to the town.
class MapSceneManager : public Component {
public:
    MapSceneManager();

    float cameraDistance = -10.f; // kept for the scene data; the 2D camera has no depth
    std::vector<Vec2> mapPoints;  // index = stage number - 1
    GameObject* mapNowPoint = nullptr;
    std::vector<GameObject*> mapPointObjects;
    float nowMapPointOffsetY = 0.9f;
    int rumorLvMax = 7;
    int stageMaxNo = 25;
    int stageLimitMaxNo = 25;
    int stageSelectNo = 1;
    bool isFade = false;
    bool isShowWindow = false;
    QuestData questData;

    // Screen elements, set by the scene builder.
    ui::Text* mapMoveTitle = nullptr;
    ui::Button* mapMoveStoryButton = nullptr;
    // The step arrows: -5, -1, +1, +5.
    ui::Button* mapMoveCursorButtons[4] = {};
    GameObject* storyPanel = nullptr;
    ui::Text* storyTitle = nullptr;
    ui::Text* storyText = nullptr;
    ui::ScrollRect* storyScroll = nullptr;
    GameObject* rumorPanel = nullptr;
    std::vector<ui::Image*> mapMoveRumorLvIcons;
    ui::Text* rumorMapTitle = nullptr;
    ui::Text* rumorBossName = nullptr;
    ui::Text* rumorWaveText = nullptr;
    GameObject* mapMoveRumorNone = nullptr;
    GameObject* mapMoveRumorParams = nullptr;
    GameObject* mapMoveRumorDoneButton = nullptr;
    GameObject* rumorCloseButton = nullptr; // centred when the go button is hidden

    void Start() override;

    void LoadSceneUseData();
    void InitMapPoint();
    void UpdateStageInfo();

    void OnMapMovePageCursorButton(int buttonNo);
    void OnMapMoveLargePageCursorButton(int buttonNo);
    void OnShowStoryWindow();
    void OnHideStoryWindow();
    void OnShowRumorWindow();
    void OnHideRumorWindow();
    void OnMapMoveDoneButton();
    void OnRumorMoveDoneButton();
    void OnTownReturnButton();

private:
    void MoveCursor(int delta);
    void FillRumorWindow();
    std::string StageNameKey() const;
};

} // namespace rw
