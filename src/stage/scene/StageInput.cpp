#include "stage/scene/StageInput.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/ui/Button.h"
#include "shell/GameKeys.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/window/GameClearWindow.h"
#include "stage/window/GameOverWindow.h"
#include "stage/window/LvUpWindow.h"

namespace rw {

namespace {
bool Usable(ui::Button* b) {
    return b && b->gameObject()->activeInHierarchy() && b->interactable();
}

void Tap(ui::Button* b) {
    if (Usable(b)) b->Click();
}
} // namespace

bool StageInput::WindowOpen() const {
    auto* m = gameObject()->GetComponent<StageSceneManager>();
    auto open = [](const auto* window) { return window && window->isOpen(); };
    return m && (m->isQuitWindow || open(m->rewards.lvUp) || open(m->endScreens.gameOver) ||
                 open(m->endScreens.gameClear));
}

void StageInput::Update() {
    auto* m = gameObject()->GetComponent<StageSceneManager>();
    if (!m) return;
    // A window over the screen takes the taps; the keys wait for it too.
    if (WindowOpen()) {
        if (slashHeld_ && m->hud.normalSlashButton) m->hud.normalSlashButton->PointerUp();
        slashHeld_ = false;
        return;
    }
    bool slash = KeyBindings::Held(GameKeys::kSlash) || Input::GetButton("a");
    // A held key is a held button that keeps pressing until a press arms the repeat: a press
    // while the hero still runs is refused, so holding the key through a run slashes at every
    // battle, as holding the on-screen button through a battle's end does.
    const bool armed = m->stagePlayer && m->stagePlayer->isAttackRepeat;
    if (slash && (!slashHeld_ || !armed) && Usable(m->hud.normalSlashButton))
        m->hud.normalSlashButton->PointerDown();
    if (!slash && slashHeld_ && m->hud.normalSlashButton) m->hud.normalSlashButton->PointerUp();
    slashHeld_ = slash;

    using K = KeyBindings;
    const char* atkKeys[3] = {GameKeys::kAttackSkill1, GameKeys::kAttackSkill2, GameKeys::kAttackSkill3};
    const char* atkPads[3] = {"x", "y", "b"};
    for (int i = 0; i < 3; ++i)
        if (K::Down(atkKeys[i]) || Input::GetButtonDown(atkPads[i])) Tap(m->skills.atkSkillButton[i]);
    const char* defKeys[2] = {GameKeys::kDefenceSkill1, GameKeys::kDefenceSkill2};
    const char* defPads[2] = {"leftshoulder", "rightshoulder"};
    for (int i = 0; i < 2; ++i)
        if (K::Down(defKeys[i]) || Input::GetButtonDown(defPads[i])) Tap(m->skills.defSkillButton[i]);
    if (K::Down(GameKeys::kHpPotion) || Input::GetButtonDown("dpleft")) Tap(m->hud.recoveryItemButton[0]);
    if (K::Down(GameKeys::kSpPotion) || Input::GetButtonDown("dpright")) Tap(m->hud.recoveryItemButton[1]);
    // Controller B is an attack skill here, so the pad opens the quit window with Start.
    if (Input::GetKeyDown("Escape") || Input::GetKeyDown("Backspace") || Input::GetButtonDown("start"))
        if (m->hud.mapBackButton) Tap(m->hud.mapBackButton->GetComponent<ui::Button>());
}

} // namespace rw
