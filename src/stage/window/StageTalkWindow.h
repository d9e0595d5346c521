#pragma once
#include "platform/Component.h"
#include <functional>
#include <string>
#include <vector>

namespace rw {

class Typewriter;
namespace ui {
class Text;
} // namespace ui

// The talk at the bottom of the screen: it types its lines one by one, shows the next-line
// mark when one is done and goes on by itself; after the last it closes and says so.
class StageTalkWindow : public Component {
public:
    static StageTalkWindow* Build(GameObject* root);

    GameObject* stageTalkWindow = nullptr;
    ui::Text* stageTalkText = nullptr;
    GameObject* stageTalkNextIcon = nullptr;
    Typewriter* stageTalkPrinter = nullptr;

    void Awake() override;
    // Plays `talk`, its lines split at '|'; `onEnd` runs once the window has closed.
    void Open(const std::string& talk, std::function<void()> onEnd);
    void StageNextTalk();

private:
    void StageTalkStart();
    void StageTalkEnd();
    void StageTalkPrinted();
    void HookStageTalk();
    std::vector<std::string> stageTalkList;
    std::function<void()> onEnd_;
};

} // namespace rw
