// Walking, townsfolk talk and the opening event of HomeSceneManager.
#include "core/master/Localization.h"
#include "core/master/MasterData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/Typewriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/FadeManager.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/TownPlayer.h"

namespace rw {

namespace {
GameMasterManager& Gm() {
    return *GameMasterManager::Instance();
}

std::deque<std::string> SplitLines(const std::string& text) {
    auto pages = Localization::SplitPages(text);
    return {pages.begin(), pages.end()};
}

std::string PickLanguage(const std::string& jpn, const std::string& eng) {
    return Gm().GetLocalizeCode() == 0 ? jpn : eng;
}
} // namespace

void HomeSceneManager::OnLeftDownDashButton() {
    if (isOpening || isSceneFade || isShowWindow || isPlayerRight || !townPlayer) return;
    if (!isPlayerLeft && townPlayer->transform().localScale.x > 0)
        townPlayer->transform().localScale.x *= -1.f;
    isPlayerLeft = true;
    townPlayer->hMoveValue = -1;
    townPlayer->StartDashAnim();
}

void HomeSceneManager::OnRightDownDashButton() {
    if (isOpening || isSceneFade || isShowWindow || isPlayerLeft || !townPlayer) return;
    if (!isPlayerRight && townPlayer->transform().localScale.x < 0)
        townPlayer->transform().localScale.x *= -1.f;
    isPlayerRight = true;
    townPlayer->hMoveValue = 1;
    townPlayer->StartDashAnim();
}

void HomeSceneManager::OnLeftUpDashButton() {
    if (!isPlayerLeft || !townPlayer) return;
    isPlayerLeft = false;
    townPlayer->hMoveValue = 0;
    townPlayer->StopDashAnim();
}

void HomeSceneManager::OnRightUpDashButton() {
    if (!isPlayerRight || !townPlayer) return;
    isPlayerRight = false;
    townPlayer->hMoveValue = 0;
    townPlayer->StopDashAnim();
}

void HomeSceneManager::EnterPeople(int peopleNo, float peopleX, float peopleY) {
    peopleCount += 1;
    if (targetCursor) {
        targetCursor->transform.SetPosition({peopleX, peopleY + 1.8f});
        targetCursor->SetActive(true);
    }
    peopleTalkNo = peopleNo;
    if (talkButton) talkButton->gameObject()->SetActive(true);
}

void HomeSceneManager::ExitPeople() {
    peopleCount -= 1;
    if (peopleCount <= 0) {
        if (targetCursor) targetCursor->SetActive(false);
        if (talkButton) talkButton->gameObject()->SetActive(false);
    }
}

void HomeSceneManager::PrintLine(const std::string& line) {
    TalkStart();
    if (talkPrinter) talkPrinter->Play(line);
}

void HomeSceneManager::StopTalkBounce() {
    if (!talkButton) return;
    if (talkBounce_) talkBounce_->Kill();
    talkBounce_.reset();
    talkButton->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition = talkButtonRectInit;
}

bool HomeSceneManager::TalkOpen() const {
    return talkWindow && talkWindow->activeSelf();
}

void HomeSceneManager::OnTalkButton() {
    if (isSceneFade || isTalkAfter || (townPlayer && townPlayer->isDash)) return;
    // Another window holds the lock: a talk may neither open over it nor end it (ending would
    // free the lock under that window and run the last talk's shop on top of it).
    if (isShowWindow && !TalkOpen()) return;
    if (!isShowWindow) {
        isShowWindow = true;
        if (limitPanel) limitPanel->SetActive(true);
        if (talkButton) {
            auto* rt = talkButton->gameObject()->GetComponent<ui::RectTransform>();
            talkBounce_ =
                tween::AnchorJump(rt, talkButtonRectInit, 10.f, 1, 0.3f)->SetLoops(-1, LoopType::Yoyo);
        }
        if (talkWindow) talkWindow->SetActive(true);
        if (talkLabel) talkLabel->SetText("");
        talkList.clear();
        LoadTalkText();
        Gm().RequestSE(SeNo::Tap2);
    } else if (isTalkNow) {
        if (talkPrinter) talkPrinter->FinishNow();
        isTalkNow = false;
    } else if (!talkList.empty()) {
        std::string line = talkList.front();
        talkList.pop_front();
        PrintLine(line);
    } else {
        HideTalk();
        CheckTalkAfterEvent(talkAfterEventNo);
    }
}

void HomeSceneManager::HideTalk() {
    isShowWindow = false;
    StopTalkBounce();
    if (talkWindow) talkWindow->SetActive(false);
    if (limitPanel) limitPanel->SetActive(false);
}

// Back out of a talk: the window closes without what the talk would open after it.
void HomeSceneManager::CloseTalk() {
    if (!TalkOpen() || isOpening) return;
    if (talkPrinter) talkPrinter->FinishNow();
    isTalkNow = false;
    talkList.clear();
    HideTalk();
    Gm().RequestSE(SeNo::Tap1);
}

void HomeSceneManager::LoadTalkText() {
    const TalkRow* row = MasterData::Talk(peopleTalkNo);
    const std::string text = row ? PickLanguage(row->TalkJpn, row->TalkEng) : std::string();
    for (auto& line : SplitLines(text))
        talkList.push_back(line);
    if (!talkList.empty()) {
        std::string line = talkList.front();
        talkList.pop_front();
        PrintLine(line);
    }
    talkAfterEventNo = row ? row->AfterEventNo : 0;
}

void HomeSceneManager::TalkStart() {
    isTalkNow = true;
    if (talkNextIcon) talkNextIcon->SetActive(false);
}

void HomeSceneManager::TalkEnd() {
    isTalkNow = false;
    if (talkNextIcon) talkNextIcon->SetActive(true);
    if (isOpening) Invoke("OpeningNextTalk", 1.5f);
}

void HomeSceneManager::TalkPrinted(const std::string&) {
    Gm().RequestSE(SeNo::Talk);
}

void HomeSceneManager::CheckTalkAfterEvent(int talkNo) {
    switch (talkNo) {
    case 1:
        ShowShopWindow();
        break;
    case 2:
        ShowItemBoxWindow();
        break;
    case 3:
        ShowRumorShopWindow();
        break;
    case 4:
        ShowCollectionWindow();
        break;
    case 5:
        ShowResetShopWindow();
        break;
    default:
        break;
    }
}

void HomeSceneManager::StartOpeningEvent() {
    // The hero turns to the townsperson who comes to wake him.
    if (townPlayer && townPlayer->transform().localScale.x > 0) townPlayer->transform().localScale.x *= -1.f;
    if (openingPanel) openingPanel->SetActive(true);
    if (openingPeople) openingPeople->SetActive(true);
    Invoke("StartOpPeople", 0.1f);
}

void HomeSceneManager::StartOpPeople() {
    if (!openingPeople) return;
    if (auto* anim = openingPeople->GetComponent<Animator>()) anim->Play("Walk");
    auto weak = weakAs(this);
    Sequence::Create(gameObject())
        ->Append(tween::MoveX(openingPeople, 1.5f, 1.8f)->SetEase(Ease::Linear))
        ->AppendCallback([weak] {
            if (auto* self = weak.get()) self->OpeningPhase1();
        })
        ->AppendInterval(0.5f)
        ->AppendCallback([weak] {
            if (auto* self = weak.get()) self->OpeningPhase2();
        });
}

void HomeSceneManager::OpeningPhase1() {
    if (openingCursor) openingCursor->SetActive(true);
    if (openingPeople)
        if (auto* anim = openingPeople->GetComponent<Animator>()) anim->Play("Wait");
}

void HomeSceneManager::OpeningPhase2() {
    if (talkWindow) talkWindow->SetActive(true);
    if (talkLabel) talkLabel->SetText("");
    opTalkList.clear();
    opTalkList = SplitLines(MasterData::EventTalk(0, Gm().GetLocalizeCode()));
    std::string line = opTalkList.front();
    opTalkList.pop_front();
    PrintLine(line);
}

void HomeSceneManager::OpeningNextTalk() {
    if (opTalkList.empty()) {
        if (isSceneFade) return;
        isSceneFade = true;
        SaveData::SetInt(SaveKeys::OpeningEvent, 1);
        SaveData::Save();
        FadeManager::Instance()->LoadScene("HomeScene", 0.5f);
        return;
    }
    std::string line = opTalkList.front();
    opTalkList.pop_front();
    PrintLine(line);
    if (opTalkList.empty() && mapMoveButton) {
        auto* rt = mapMoveButton->gameObject()->GetComponent<ui::RectTransform>();
        tween::AnchorJump(rt, rt->anchoredPosition, 15.f, 1, 0.3f)->SetLoops(10, LoopType::Yoyo);
    }
}

} // namespace rw
