#pragma once
#include "core/rules/StatusAllocation.h"
#include "core/save/CollectionData.h"
#include "core/save/ItemData.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Tween.h"
#include <string>
#include <vector>

namespace rw {

class Animator;
class Typewriter;
class GameObject;
class StagePlayer;
class SkillCoolTime;
struct SkillRow;
class CameraScript;
namespace ui {
class Text;
class Image;
class Button;
class CanvasGroup;
class RectTransform;
} // namespace ui

// Controller of "StageScene": one visit plays one area of a stage or quest. Every object of
// the scene reaches it through the tag "StageScene". The methods are spread over several
// files by concern (flow, skills, recovery, rewards, end of stage).
class StageSceneManager : public Component {
public:
    static constexpr const char* kTag = "StageScene";
    static StageSceneManager* Find(); // the scene's controller, or nullptr

    // --- scene references (set by the scene builder) ---
    GameObject* stageParent = nullptr;
    ui::Image* hpBar = nullptr;
    ui::Image* spBar = nullptr;
    ui::Text* statusInfoLvText = nullptr;
    ui::Text* statusInfoHpText = nullptr;
    ui::Text* statusInfoSpText = nullptr;
    ui::Text* statusInfoWaveValueText = nullptr;
    ui::Text* itemUseNumText1 = nullptr;
    ui::Text* itemUseNumText2 = nullptr;
    GameObject* stageLogo = nullptr;
    Animator* stageLogoAnimator = nullptr;
    ui::Text* stageLogoText = nullptr;
    ui::RectTransform* bossRogoRect = nullptr;
    ui::RectTransform* enemyNameRect = nullptr;
    ui::Text* enemyName = nullptr;
    ui::CanvasGroup* enemyNameGroup = nullptr;
    ui::Image* bossHpBarBack = nullptr;
    ui::Image* bossHpBar = nullptr;
    StagePlayer* stagePlayer = nullptr;
    GameObject* StageFadePanel = nullptr;
    ui::RectTransform* stageFadeLeft = nullptr;
    ui::RectTransform* stageFadeRight = nullptr;
    GameObject* mapBackButton = nullptr;
    ui::Button* normalSlashButton = nullptr;
    ui::Button* recoveryItemButton[2] = {};
    GameObject* lvUpEffect = nullptr;
    Animator* lvUpEffectAnimator = nullptr;
    CameraScript* cameraScript = nullptr;
    GameObject* effectParent = nullptr;         // screen-space layer of floating texts
    GameObject* recoveryEffectParent = nullptr; // world parent of recovery effects

    // Skills (buttons, icons, gauges, labels, cut-in).
    ui::Button* atkSkillButton[3] = {};
    ui::Image* atkSkillImage[3] = {};
    SkillCoolTime* atkSkillCoolTime[3] = {};
    ui::Button* defSkillButton[2] = {};
    ui::Image* defSkillImage[2] = {};
    SkillCoolTime* defSkillCoolTime[2] = {};
    int atkSkillNo[3] = {};
    int defSkillNo[2] = {};
    GameObject* skillCutin = nullptr;
    Animator* skillCutinAnimator = nullptr;
    GameObject* playerSkillNameObject = nullptr;
    ui::Text* playerSkillName = nullptr;
    GameObject* enemySkillNameObject = nullptr;
    ui::Text* enemySkillName = nullptr;

    // --- values ---
    Vec2 initEnemyNamePosition{};
    std::vector<ItemData> inventoryList;
    bool hasInventory = false;
    int inventoryMaxNum = 32;
    CollectionData collectionListData;
    bool hasCollection = false;
    int coinValue = 0;
    int playerLv = 1, playerExp = 0;
    int statusStr = 5, statusVit = 5, statusAgi = 5, statusInt = 5;
    int playerHp = 0, playerMaxHp = 0, playerSp = 0, playerMaxSp = 0;
    int playerMinAtk = 0, playerMaxAtk = 0, playerDef = 0, playerAvd = 0;
    int playerRgPoison = 0, playerRgParalysis = 0, playerRgFire = 0, playerRgThunder = 0, playerRgWater = 0;
    std::vector<int> playerOptionList1, playerOptionList2, playerOptionList3;
    int recoveryItemCount1 = 0, recoveryItemCount2 = 0;
    float recoveryItemBaseValue = 1.f;
    int stageWaveMax = 1;
    float stageAreaMin = -3.f, stageAreaMax = 10.f;
    int speedSetting = 0;
    bool isFade = false;
    bool isQuitWindow = false;
    bool isInitOption = false;
    bool isGameClear = false;
    bool isEnemySkillNow = false;
    bool isEnemySubSkillNow = false;
    bool isCheckAd = false;

    // Battle end, rewards and level-up.
    int oneLvUpStatusPointValue = 5;
    int lvUpOnePointValue = 1;
    StatusAllocation statusUp; // unspent points (basePoint) and the window's tentative rows
    int checkBattleEndNo = 1;
    ui::RectTransform* dropCoinRect = nullptr;
    ui::Text* dropCoinText = nullptr;
    ui::CanvasGroup* dropCoinGroup = nullptr;
    Vec2 initDropCoinPosition{};
    ui::RectTransform* dropItemRect = nullptr;
    ui::Text* dropItemText = nullptr;
    ui::CanvasGroup* dropItemGroup = nullptr;
    Vec2 initDropItemPosition{};
    GameObject* lvUpPanel = nullptr;
    ui::RectTransform* lvUpWindowRect = nullptr;
    ui::Text* lvupInfoText = nullptr;
    ui::Text* lvUpPointValueText = nullptr;
    ui::Text* lvUpStatusValueText[4] = {};
    ui::Text* lvUpPointSetText[4] = {};

    // Stage end.
    bool isPopUpTownLv = false, isPopUpRumorLv = false, isPopUpLastStage = false;
    std::vector<std::string> stageTalkList;
    std::string popUpMessage;
    GameObject* quitPanel = nullptr;
    GameObject* gameOverPanel = nullptr;
    GameObject* gameOverWindow = nullptr;
    GameObject* gameClearPanel = nullptr;
    GameObject* gameClearWindow = nullptr;
    GameObject* clearCoinIcon = nullptr;
    ui::Text* clearCoinValueText = nullptr;
    GameObject* clearItemBlock = nullptr;
    ui::Text* clearItemCountText[4] = {};
    GameObject* clearOkButton = nullptr;
    GameObject* popUpWindow = nullptr;
    ui::Text* popUpText = nullptr;
    GameObject* movieAdContents1 = nullptr;
    ui::Text* movieAdCoinText1 = nullptr;
    GameObject* movieAdContents2 = nullptr;
    ui::Text* movieAdCoinText2 = nullptr;
    GameObject* stageTalkWindow = nullptr;
    ui::Text* stageTalkText = nullptr;
    GameObject* stageTalkNextIcon = nullptr;
    Typewriter* stageTalkPrinter = nullptr;

    // --- scene flow ---
    void Awake() override;
    void Start() override;
    void LoadStage();
    void LoadStageBGM();
    void PlayStageBGM();
    void PlayQuestBGM();
    void LoadSceneUseData();
    void UpdatePlayerStatus();
    void UpdateWaveText();
    void UpdatePlayerLv();
    void UpdatePlayerHp();
    void UpdatePlayerSp();
    void SceneBridgeData();
    void MoveStageFadeLeft();
    void EndMoveStageFadeLeft();
    void MoveStageFadeRight();
    void EndMoveStageFadeRight();
    void ShowStageLogo();
    void HideStageLogo();
    void StartPlayerAutoDash();
    void EndPlayerAutoDash();
    void ShowBossAppearLogo();
    void HideBossAppearLogo();
    void ShowEnemyName(int enemyId);
    void HideEnemyName();
    void ShowBossGauge();
    void HideBossGauge();
    void UpdateBossHpBar(int nowHp, int maxHp);
    void EffectCameraShake();
    void EffectCameraMiniShake();
    void OnNormalSlashButton();
    void UpNormalSlashButton();
    void HideMapBackButton();

    // --- skills and cool-down ---
    void loadSkillData();
    void OnAtkSkillButton(int no);
    void OnDefSkillButton(int no);
    bool CheckDefSkillCanUse(int typeNo) const;
    void StopSkillCoolTime();
    void RestartSkillCoolTime();
    void ResetSkillCoolTime();
    void ShowPlayerSkillName(const std::string& name);
    void HidePlayerSkillName();
    void ShowPlayerSkillCutin();
    void HideSkillCutin();
    void ShowEnemySkillNameAutoHide(const std::string& name, float duration);
    void HideEnemySkillName();
    void ShowEnemySkillCutin();
    void HideEnemySkillCutin();
    // An enemy defeated in the middle of its own attack: release the flags, cut-in, label and
    // frozen gauges that attack set, which its end event would otherwise have released.
    void ReleaseEnemyAttackState(bool wasSkill, bool wasSubSkill);

    // --- recovery items and bad states ---
    void OnUseRecoveryItem(int useNo);
    void EffectAndUseRecoveryItem(int useNo);
    void ItemBoxRecoveryEffect(int recoveryNo);
    void ShowRecoveryEffectAndUse(int recoveryNo, int recoveryType);
    void BattlePlayerDamage(int damage, int attackElement, int accuracy, bool isCritical, bool isDefIgnore);
    void BattlePlayerPoison(int poisonRate, bool isPoisonAttack);
    void BattlePlayerParalysis(int paralysisRate, bool isParalysisAttack);
    void InitBadState();

    // --- battle end and rewards ---
    void BattleEndNotification();
    void ShowDropCoinWindow(int value);
    void ShowDropItemWindow(int itemNo);
    void CheckCollection(int checkEnemyNo, int checkItemNo);
    void ShowExpAndCoinTexts(float offsetY, Vec2 enemyPosition, int exp, int coin);
    void BattleEndPhase(int exp, bool clearFlg);
    void BattleEndRecovery();
    void ShowLvUpWindow();
    void OnLvUpIncrease(int buttonNo);
    void OnLvUpDecrease(int buttonNo);
    void OnLvUpDoneButton();
    static std::string GetDropItemNameColor(int rareLv);
    void HideDropCoinWindow();
    void HideDropItemWindow();

    // --- end of the stage ---
    void CheckPlayerLose();
    void BeforeGameClear();
    void ShowGameOver();
    void OnGameOverTownReturn();
    void OnGameOverMapReturn();
    void CheckStageClear();
    void CreatePopUpMessage();
    void ShowStageTalk();
    void StageTalkStart();
    void StageTalkEnd();
    void StageTalkPrinted();
    void StageNextTalk();
    void ShowGameClear();
    void GameClearPhase1();
    void GameClearPhase2();
    void GameClearPhase3();
    void GameClearPhase4();
    void OnGameClearOkButton();
    void ReadyMovieAd1();
    void ReadyMovieAd2();
    void ReadyInterAd();
    void OnMovieAdButton1();
    void OnMovieAdButton2();
    void OnWatchFinished();
    void OnWatchFailed();
    void OnMapBackButton();
    void StageModalNoButton();
    void StageModalYesButton();

    void CurePoison();
    void CureParalysis();

    // Music number of a story stage or quest, -1 for none.
    static int StageBgmNo(int stageNo);
    static int QuestBgmNo(int questNo);
    // Resource path of the area map for the current game state ("" when none applies).
    static std::string AreaMapPath();

private:
    void HookStageTalk();
    void RememberDropWindowPositions();
    void ShowLvUpPointValue();
    void RefreshLvUpWindowTexts();
    void LeaveStage(const char* sceneName);
    void OfferMovieAd(GameObject* contents, ui::Text* coinText);
    void SpawnRecoveryEffect(bool itemEffect, int number);
    void SpawnRecoveryText(int amount, bool isSp);
    // The skill of a button's slot if it can be used now: the hero is free to act in a
    // battle, the slot is filled, its gauge is ready, paralysis allows it and the SP suffice.
    const SkillRow* UsableSkill(int skillNo, const SkillCoolTime* gauge) const;
    // Pays the skill's SP and starts its gauge.
    void SpendSkill(const SkillRow& row, SkillCoolTime* gauge);
    // A new shake first puts the camera back where the running one started, or two that
    // overlap leave it displaced for good.
    void ShakeCamera(float duration, float strength, int vibrato);
    TweenPtr cameraShake_;
};

} // namespace rw
