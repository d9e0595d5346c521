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
#include "town/HomeSceneLayout.h"
#include "town/HomeSceneManager.h"
#include "town/TownPlayer.h"

namespace rw {

namespace {
using L = HomeSceneLayout;

// Localization decides where the pages break; the deque lets the talk code take them off the front
// one at a time.
std::deque<std::string> SplitLines(const std::string& text) {
    auto pages = Localization::SplitPages(text);
    return {pages.begin(), pages.end()};
}

// Localize code 0 picks Japanese; every other code falls back to English.
std::string PickLanguage(const std::string& jpn, const std::string& eng) {
    return GameMasterManager::Instance()->GetLocalizeCode() == 0 ? jpn : eng;
}
} // namespace

// The first direction held wins: while isPlayerRight is set this press is ignored, and
// OnRightDownDashButton mirrors the rule, so hMoveValue never has to serve both directions.
void HomeSceneManager::OnLeftDownDashButton() {
    if (isOpening || isSceneFade || isShowWindow || isPlayerRight || !street.townPlayer) return;
    // A positive x scale faces right. Negating it turns the hero and keeps his size, for example
    // 1.5 becomes -1.5; the sign test stops a hero already facing left from being turned back.
    if (!isPlayerLeft && street.townPlayer->transform().localScale.x > 0)
        street.townPlayer->transform().localScale.x *= -1.f;
    isPlayerLeft = true;
    street.townPlayer->hMoveValue = -1;
    street.townPlayer->StartDashAnim();
}

void HomeSceneManager::OnRightDownDashButton() {
    if (isOpening || isSceneFade || isShowWindow || isPlayerLeft || !street.townPlayer) return;
    if (!isPlayerRight && street.townPlayer->transform().localScale.x < 0)
        street.townPlayer->transform().localScale.x *= -1.f;
    isPlayerRight = true;
    street.townPlayer->hMoveValue = 1;
    street.townPlayer->StartDashAnim();
}

// Unlike the press, the release does not test isShowWindow or isSceneFade, so a dash begun before
// a window opened can still be stopped. The isPlayerLeft test keeps a stray release from halting a
// dash to the right.
void HomeSceneManager::OnLeftUpDashButton() {
    if (!isPlayerLeft || !street.townPlayer) return;
    isPlayerLeft = false;
    street.townPlayer->hMoveValue = 0;
    street.townPlayer->StopDashAnim();
}

void HomeSceneManager::OnRightUpDashButton() {
    if (!isPlayerRight || !street.townPlayer) return;
    isPlayerRight = false;
    street.townPlayer->hMoveValue = 0;
    street.townPlayer->StopDashAnim();
}

// Called when a townsperson's trigger is entered. Reaches may overlap, so peopleCount counts them:
// entering A then B gives 2, and leaving A gives 1, which keeps the cursor and talk button up for
// B.
void HomeSceneManager::EnterPeople(int peopleNo, float peopleX, float peopleY) {
    peopleCount += 1;
    if (street.targetCursor) {
        street.targetCursor->transform.SetPosition({peopleX, peopleY + L::kCursorAboveFeet});
        street.targetCursor->SetActive(true);
    }
    peopleTalkNo = peopleNo;
    if (talk.talkButton) talk.talkButton->gameObject()->SetActive(true);
}

void HomeSceneManager::ExitPeople() {
    peopleCount -= 1;
    if (peopleCount <= 0) {
        if (street.targetCursor) street.targetCursor->SetActive(false);
        if (talk.talkButton) talk.talkButton->gameObject()->SetActive(false);
    }
}

// TalkStart must come before Play: if the printer reported its end during Play, the other order
// would mark the finished line as still printing.
void HomeSceneManager::PrintLine(const std::string& line) {
    TalkStart();
    if (talk.talkPrinter) talk.talkPrinter->Play(line);
}

// The bounce loops without end, so it has to be killed here. Killing it can leave the button in
// mid-jump, hence the return to talkButtonRectInit.
void HomeSceneManager::StopTalkBounce() {
    if (!talk.talkButton) return;
    if (talkBounce_) talkBounce_->Kill();
    talkBounce_.reset();
    talk.talkButton->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition = talkButtonRectInit;
}

bool HomeSceneManager::TalkOpen() const {
    return talk.talkWindow && talk.talkWindow->activeSelf();
}

// One press opens the talk, completes the line being printed, shows the next line, or closes the
// talk. With two pages: the first press prints page one, a press during printing completes it, the
// next prints page two, and once that is done another closes the window and runs the after-event.
void HomeSceneManager::OnTalkButton() {
    if (isSceneFade || isTalkAfter || (street.townPlayer && street.townPlayer->isDash)) return;
    // Another window holds the lock: a talk may neither open over it nor end it (ending would
    // free the lock under that window and run the last talk's shop on top of it).
    if (isShowWindow && !TalkOpen()) return;
    if (!isShowWindow) {
        isShowWindow = true;
        if (talk.limitPanel) talk.limitPanel->SetActive(true);
        if (talk.talkButton) {
            auto* rt = talk.talkButton->gameObject()->GetComponent<ui::RectTransform>();
            talkBounce_ = tween::AnchorJump(rt, talkButtonRectInit, L::kTalkButtonJump, 1, L::kButtonJumpTime)
                              ->SetLoops(-1, LoopType::Yoyo);
        }
        if (talk.talkWindow) talk.talkWindow->SetActive(true);
        if (talk.talkLabel) talk.talkLabel->SetText("");
        talkList.clear();
        // The list is cleared first because LoadTalkText appends to it, then prints the first line
        // itself.
        LoadTalkText();
        GameMasterManager::Instance()->RequestSE(SeNo::Tap2);
    } else if (isTalkNow) {
        if (talk.talkPrinter) talk.talkPrinter->FinishNow();
        isTalkNow = false;
    } else if (!talkList.empty()) {
        // The line is copied out before pop_front, which destroys the element that front refers
        // to.
        std::string line = talkList.front();
        talkList.pop_front();
        PrintLine(line);
    } else {
        // HideTalk goes first: run after the event, it would clear isShowWindow and hide
        // limitPanel for a window the event had just opened.
        HideTalk();
        CheckTalkAfterEvent(talkAfterEventNo);
    }
}

void HomeSceneManager::HideTalk() {
    isShowWindow = false;
    StopTalkBounce();
    if (talk.talkWindow) talk.talkWindow->SetActive(false);
    if (talk.limitPanel) talk.limitPanel->SetActive(false);
}

// Back out of a talk: the window closes without what the talk would open after it.
void HomeSceneManager::CloseTalk() {
    // The opening's talk cannot be closed this way, since its lines advance by timer and its end
    // has to reach the save and reload in OpeningNextTalk.
    if (!TalkOpen() || isOpening) return;
    if (talk.talkPrinter) talk.talkPrinter->FinishNow();
    isTalkNow = false;
    talkList.clear();
    HideTalk();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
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
    // Set on every load, so an earlier talk's event cannot linger; without a row it is 0, which
    // CheckTalkAfterEvent ignores.
    talkAfterEventNo = row ? row->AfterEventNo : 0;
}

void HomeSceneManager::TalkStart() {
    isTalkNow = true;
    if (talk.talkNextIcon) talk.talkNextIcon->SetActive(false);
}

void HomeSceneManager::TalkEnd() {
    isTalkNow = false;
    if (talk.talkNextIcon) talk.talkNextIcon->SetActive(true);
    // The opening needs no button press: each finished line schedules the next after a pause.
    // Invoke takes the method by name, so a rename must change this string too.
    if (isOpening) Invoke("OpeningNextTalk", 1.5f);
}

void HomeSceneManager::TalkPrinted(const std::string&) {
    GameMasterManager::Instance()->RequestSE(SeNo::Talk);
}

// The number comes from the talk row's AfterEventNo; for example 3 leads to the rumor shop, and
// numbers outside 1 to 5 just end the talk.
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
    if (street.townPlayer && street.townPlayer->transform().localScale.x > 0)
        street.townPlayer->transform().localScale.x *= -1.f;
    if (talk.openingPanel) talk.openingPanel->SetActive(true);
    if (talk.openingPeople) talk.openingPeople->SetActive(true);
    Invoke("StartOpPeople", 0.1f);
}

void HomeSceneManager::StartOpPeople() {
    if (!talk.openingPeople) return;
    if (auto* anim = talk.openingPeople->GetComponent<Animator>()) anim->Play("Walk");
    // The callbacks run later from the sequence, so they hold a weak reference and do nothing if
    // the manager is gone by then.
    auto weak = weakAs(this);
    Sequence::Create(gameObject())
        ->Append(
            tween::MoveX(talk.openingPeople, L::kOpeningMeetX, L::kOpeningWalkTime)->SetEase(Ease::Linear))
        ->AppendCallback([weak] {
            if (auto* self = weak.get()) self->OpeningPhase1();
        })
        ->AppendInterval(0.5f)
        ->AppendCallback([weak] {
            if (auto* self = weak.get()) self->OpeningPhase2();
        });
}

// Runs when the walk reaches kOpeningMeetX; the sequence then waits 0.5 before OpeningPhase2
// starts the talk.
void HomeSceneManager::OpeningPhase1() {
    if (talk.openingCursor) talk.openingCursor->SetActive(true);
    if (talk.openingPeople)
        if (auto* anim = talk.openingPeople->GetComponent<Animator>()) anim->Play("Wait");
}

void HomeSceneManager::OpeningPhase2() {
    if (talk.talkWindow) talk.talkWindow->SetActive(true);
    if (talk.talkLabel) talk.talkLabel->SetText("");
    opTalkList.clear();
    opTalkList = SplitLines(MasterData::EventTalk(0, GameMasterManager::Instance()->GetLocalizeCode()));
    std::string line = opTalkList.front();
    opTalkList.pop_front();
    PrintLine(line);
}

// Reached through TalkEnd after each opening line. With three lines, OpeningPhase2 prints the
// first, two calls here print the others, and the call after that finds the list empty and ends
// the event.
void HomeSceneManager::OpeningNextTalk() {
    if (opTalkList.empty()) {
        if (isSceneFade) return;
        // Set before the load so that a further call cannot start a second one; the finished
        // opening is saved before HomeScene is loaded again.
        isSceneFade = true;
        SaveData::SetInt(SaveKeys::OpeningEvent, 1);
        SaveData::Save();
        FadeManager::Instance()->LoadScene("HomeScene", 0.5f);
        return;
    }
    std::string line = opTalkList.front();
    opTalkList.pop_front();
    PrintLine(line);
    // The last line has just been taken, so the map button jumps while it prints. The loop count
    // is finite, so no tween handle is kept to stop it.
    if (opTalkList.empty() && banners.mapMoveButton) {
        auto* rt = banners.mapMoveButton->gameObject()->GetComponent<ui::RectTransform>();
        tween::AnchorJump(rt, rt->anchoredPosition, L::kMapButtonJump, 1, L::kButtonJumpTime)
            ->SetLoops(10, LoopType::Yoyo);
    }
}

} // namespace rw
