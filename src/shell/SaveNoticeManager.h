#pragma once
#include "core/state/Singleton.h"
#include "platform/Weak.h"

namespace rw {

class GameObject;

// Tells the player when a save failed: a short notice at the top of the screen for a few
// seconds, over whatever scene is showing, catching no pointer. The store keeps the unsaved
// progress in memory and the next save moment writes it again; a save that then succeeds
// takes the notice away.
class SaveNoticeManager : public Singleton<SaveNoticeManager> {
public:
    static constexpr float kShowSeconds = 4.f;
    static constexpr const char* kCanvasName = "SaveNoticeCanvas";
    static constexpr const char* kTextName = "SaveNoticeText";

    bool visible() const { return bool(notice_); }
    void OnSaveResult(bool saved);
    void Update() override;
    void OnDestroy() override;

protected:
    void SingletonAwake() override;

private:
    void Hide();

    Weak<GameObject> notice_; // lives in the scene that showed it
    float shownFor_ = 0.f;
};

} // namespace rw
