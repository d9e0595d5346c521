/*
 * Plays a talk as a queue of lines. Open cuts the string at '|' and starts the first line. When
 * the printer reports a line finished, the mark appears and StageNextTalk is scheduled; it prints
 * the next line or, with the queue empty, hides the window and runs the stored callback.
 */
#include "stage/window/StageTalkWindow.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Typewriter.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"

namespace rw {

void StageTalkWindow::Awake() {
    // The Invoke in StageTalkEnd finds the method under this name, so the two strings must match.
    BindMethod("StageNextTalk", [this] { StageNextTalk(); });
}

void StageTalkWindow::HookStageTalk() {
    // Held weakly, so a printer event that comes after the window is gone does nothing.
    auto weak = weakAs(this);
    stageTalkPrinter->onTextPrinted.AddListener([weak] {
        if (auto* w = weak.get()) w->StageTalkEnd();
    });
    stageTalkPrinter->onCharacterPrinted.AddListener([weak](const std::string&) {
        if (auto* w = weak.get()) w->StageTalkPrinted();
    });
}

void StageTalkWindow::Open(const std::string& talk, std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
    stageTalkText->SetText("");
    stageTalkList.clear();
    stageTalkWindow->SetActive(true);
    size_t start = 0;
    while (true) {
        size_t bar = talk.find('|', start);
        // The piece after the last bar is pushed too: "A|B" gives two lines, "A|" gives "A" and an
        // empty line, and an empty talk gives one empty line.
        stageTalkList.push_back(
            talk.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    StageNextTalk();
}

void StageTalkWindow::StageTalkStart() {
    stageTalkNextIcon->SetActive(false);
}

void StageTalkWindow::StageTalkEnd() {
    stageTalkNextIcon->SetActive(true);
    Invoke("StageNextTalk", 1.5f);
}

void StageTalkWindow::StageTalkPrinted() {
    GameMasterManager::Instance()->RequestSE(SeNo::Talk);
}

void StageTalkWindow::StageNextTalk() {
    if (!stageTalkList.empty()) {
        std::string line = stageTalkList.front();
        stageTalkList.erase(stageTalkList.begin());
        StageTalkStart();
        stageTalkPrinter->Play(line);
        return;
    }
    stageTalkWindow->SetActive(false);
    if (onEnd_) onEnd_();
}

} // namespace rw
