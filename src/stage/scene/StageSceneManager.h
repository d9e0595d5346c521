#pragma once
#include "core/rules/StatusAllocation.h"
#include "core/save/CollectionData.h"
#include "core/save/ItemData.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Tween.h"
#include <optional>
#include <string>
#include <vector>

namespace rw {

class Animator;
class GameObject;
class DropWindow;
class LvUpWindow;
class QuitWindow;
class GameOverWindow;
class GameClearWindow;
class StageTalkWindow;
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
// files by concern (flow, skills, recovery, rewards, end of stage); the windows it opens are
// classes of their own (stage/window/) whose buttons call its actions.
//
// Public: the references the builder sets, the battle state the fighters, the area layout,
// the tests and the autoplayer read or set, and the actions the buttons, windows, fighters and
// area objects call. Everything else is the controller's own.
class StageSceneManager : public Component {
public:
    static constexpr const char* kTag = "StageScene";
    static StageSceneManager* Find(); // the scene's controller, or nullptr

    // --- scene references (set by the scene builder) ---
    GameObject* stageParent = nullptr; // the area map is built under it
    StagePlayer* stagePlayer = nullptr;
    CameraScript* cameraScript = nullptr;
    GameObject* effectParent = nullptr;         // screen-space layer of floating texts
    GameObject* recoveryEffectParent = nullptr; // world parent of recovery effects

    // Status panel, banners, curtain and the battle buttons.
    struct Hud {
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
        GameObject* StageFadePanel = nullptr;
        ui::RectTransform* stageFadeLeft = nullptr;
        ui::RectTransform* stageFadeRight = nullptr;
        GameObject* mapBackButton = nullptr;
        ui::Button* normalSlashButton = nullptr;
        ui::Button* recoveryItemButton[2] = {};
    } hud;

    // Skill buttons, icons, gauges, name labels and the cut-in.
    struct Skills {
        ui::Button* atkSkillButton[3] = {};
        ui::Image* atkSkillImage[3] = {};
        SkillCoolTime* atkSkillCoolTime[3] = {};
        ui::Button* defSkillButton[2] = {};
        ui::Image* defSkillImage[2] = {};
        SkillCoolTime* defSkillCoolTime[2] = {};
        GameObject* skillCutin = nullptr;
        Animator* skillCutinAnimator = nullptr;
        GameObject* playerSkillNameObject = nullptr;
        ui::Text* playerSkillName = nullptr;
        GameObject* enemySkillNameObject = nullptr;
        ui::Text* enemySkillName = nullptr;
    } skills;

    // Drop notices and the level-up window and effect.
    struct Rewards {
        DropWindow* dropCoin = nullptr;
        DropWindow* dropItem = nullptr;
        LvUpWindow* lvUp = nullptr;
        GameObject* lvUpEffect = nullptr;
        Animator* lvUpEffectAnimator = nullptr;
    } rewards;

    // The quit window and the game-over and clear screens.
    struct EndScreens {
        QuitWindow* quit = nullptr;
        GameOverWindow* gameOver = nullptr;
        GameClearWindow* gameClear = nullptr;
    } endScreens;

    // The talk before the last stage's clear screen.
    struct Talk {
        StageTalkWindow* window = nullptr;
    } talk;

    // --- battle state ---
    int playerLv = 1, playerExp = 0;
    int statusStr = 5, statusVit = 5, statusAgi = 5, statusInt = 5;
    int playerHp = 0, playerMaxHp = 0, playerSp = 0, playerMaxSp = 0;
    int playerDef = 0;
    int playerRgParalysis = 0;
    std::vector<int> playerOptionList2, playerOptionList3; // defence and other options of the gear
    int recoveryItemCount1 = 0, recoveryItemCount2 = 0;
    int atkSkillNo[3] = {};
    int defSkillNo[2] = {};
    StatusAllocation statusUp; // unspent points (basePoint) and the level-up window's tentative rows
    int stageWaveMax = 1;      // set by the area's layout
    float stageAreaMin = -3.f, stageAreaMax = 10.f; // camera range, set by the area's layout
    bool isFade = false;
    bool isQuitWindow = false;
    bool isGameClear = false;
    bool isEnemySkillNow = false;
    bool isEnemySubSkillNow = false;
    std::string popUpMessage; // what the clear screen announces as newly opened

    void Awake() override;
    void Start() override;
    void LoadStage();

    // --- scene flow ---
    void UpdatePlayerHp();
    void SceneBridgeData();
    void MoveStageFadeRight();
    void ShowBossAppearLogo();
    void ShowEnemyName(int enemyId);
    void ShowBossGauge();
    void HideBossGauge();
    void UpdateBossHpBar(int nowHp, int maxHp);
    void EffectCameraShake();
    void EffectCameraMiniShake();
    void OnNormalSlashButton();
    void UpNormalSlashButton();
    void HideMapBackButton();

    // --- skills and cool-down ---
    void OnAtkSkillButton(int no);
    void OnDefSkillButton(int no);
    void StopSkillCoolTime();
    void RestartSkillCoolTime();
    void HidePlayerSkillName();
    void ShowPlayerSkillCutin();
    void HideSkillCutin();
    void ShowEnemySkillNameAutoHide(const std::string& name, float duration);
    void ShowEnemySkillCutin();
    void HideEnemySkillCutin();
    // An enemy defeated in the middle of its own attack: release the flags, cut-in, label and
    // frozen gauges that attack set, which its end event would otherwise have released.
    void ReleaseEnemyAttackState(bool wasSkill, bool wasSubSkill);

    // --- recovery items and bad states ---
    void OnUseRecoveryItem(int useNo);
    void ItemBoxRecoveryEffect(int recoveryNo);
    void BattlePlayerDamage(int damage, int attackElement, int accuracy, bool isCritical, bool isDefIgnore);
    void BattlePlayerPoison(int poisonRate, bool isPoisonAttack);
    void BattlePlayerParalysis(int paralysisRate, bool isParalysisAttack);

    // --- battle end and rewards ---
    void BattleEndNotification();
    void ShowDropCoinWindow(int value);
    void ShowDropItemWindow(int itemNo);
    void CheckCollection(int checkEnemyNo, int checkItemNo);
    void ShowExpAndCoinTexts(float offsetY, Vec2 enemyPosition, int exp, int coin);
    void BattleEndPhase(int exp, bool clearFlg);
    void OnLvUpIncrease(int buttonNo);
    void OnLvUpDecrease(int buttonNo);
    void OnLvUpDoneButton();

    // --- end of the stage ---
    void CheckPlayerLose();
    void BeforeGameClear();
    void OnGameOverTownReturn();
    void OnGameOverMapReturn();
    void OnGameClearOkButton();
    void ReadyMovieAd2();
    void ReadyInterAd();
    void OnMovieAdButton1();
    void OnMovieAdButton2();
    void OnWatchFinished();
    void OnMapBackButton();
    void StageModalNoButton();
    void StageModalYesButton();

    // Music number of a story stage or quest, -1 for none.
    static int StageBgmNo(int stageNo);
    static int QuestBgmNo(int questNo);
    // Resource path of the area map for the current game state ("" when none applies).
    static std::string AreaMapPath();

private:
    // --- working values ---
    Vec2 initEnemyNamePosition{};
    std::vector<ItemData> inventoryList;
    bool hasInventory = false;
    int inventoryMaxNum = 32;
    CollectionData collectionListData;
    bool hasCollection = false;
    int coinValue = 0;
    int playerMinAtk = 0, playerMaxAtk = 0, playerAvd = 0;
    int playerRgPoison = 0, playerRgFire = 0, playerRgThunder = 0, playerRgWater = 0;
    std::vector<int> playerOptionList1; // attack options of the gear
    float recoveryItemBaseValue = 1.f;
    int speedSetting = 0;
    bool isInitOption = false;
    bool isCheckAd = false;
    int oneLvUpStatusPointValue = 5;
    int lvUpOnePointValue = 1;
    int checkBattleEndNo = 1;
    bool isPopUpTownLv = false, isPopUpRumorLv = false, isPopUpLastStage = false;

    // --- flow ---
    void LoadStageBGM();
    void PlayStageBGM();
    void PlayQuestBGM();
    void LoadSceneUseData();
    void UpdatePlayerStatus();
    void UpdateWaveText();
    void UpdatePlayerLv();
    void UpdatePlayerSp();
    void MoveStageFadeLeft();
    void EndMoveStageFadeLeft();
    void EndMoveStageFadeRight();
    void ShowStageLogo();
    void HideStageLogo();
    void StartPlayerAutoDash();
    void EndPlayerAutoDash();
    void HideBossAppearLogo();
    void HideEnemyName();
    // A new shake first puts the camera back where the running one started, or two that
    // overlap leave it displaced for good.
    void ShakeCamera(float duration, float strength, int vibrato);
    TweenPtr cameraShake_;

    // --- skills ---
    void loadSkillData();
    bool CheckDefSkillCanUse(int typeNo) const;
    void ResetSkillCoolTime();
    void ShowPlayerSkillName(const std::string& name);
    void HideEnemySkillName();
    // The skill of a button's slot if it can be used now: the hero is free to act in a
    // battle, the slot is filled, its gauge is ready, paralysis allows it and the SP suffice.
    const SkillRow* UsableSkill(int skillNo, const SkillCoolTime* gauge) const;
    // Pays the skill's SP and starts its gauge.
    void SpendSkill(const SkillRow& row, SkillCoolTime* gauge);

    // --- recovery ---
    // The potion counts on their buttons; a button with none left looks off.
    void ShowRecoveryItemCounts();
    void EffectAndUseRecoveryItem(int useNo);
    void ShowRecoveryEffectAndUse(int recoveryNo, int recoveryType);
    void InitBadState();
    void CurePoison();
    void CureParalysis();
    void SpawnRecoveryEffect(bool itemEffect, int number);
    void SpawnRecoveryText(int amount, bool isSp);

    // --- rewards ---
    void BattleEndRecovery();
    void ShowLvUpWindow();
    static std::string GetDropItemNameColor(int rareLv);
    void ShowLvUpPointValue();
    void RefreshLvUpWindowTexts();

    // --- end of the stage ---
    void ShowGameOver();
    void CheckStageClear();
    void CreatePopUpMessage();
    void ShowStageTalk();
    void ShowGameClear();
    void ReadyMovieAd1();
    void OnWatchFailed();
    void LeaveStage(const char* sceneName);
    // Coins a rewarded video would give now; none when no video can play.
    std::optional<int> MovieAdCoins() const;
};

} // namespace rw
