/*
 * Does the hero's errands between stages by clicking through the town's windows, reading the town
 * controller and the save to decide what to click. Prepare waits for the town to open, spends
 * status points, equips the best gear, sells the rest and, for the sensible strategy, buys
 * potions. Potions and rumors both need a walk to a shopkeeper, which TalkTo handles before any
 * shop button is pressed. Most clicks throw Stuck when their button is missing; those that may
 * rightly be absent use TryClick.
 */
#include "TownRoutine.h"

#include "core/master/MasterData.h"
#include "core/rules/HeroStatus.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "town/HomeSceneManager.h"

#include <algorithm>

namespace rw::autoplay {

namespace {
constexpr int kPotionPrice[2] = {100, 300};

bool ActiveNamed(const std::string& name) {
    for (auto& o : Scene::Current().objects())
        if (!o->isDestroyed() && o->name == name && o->activeInHierarchy()) return true;
    return false;
}

int SkillCount(const ItemRow& r) {
    return (r.EquipSkill1 > 0) + (r.EquipSkill2 > 0) + (r.EquipSkill3 > 0);
}

// How much the hero gains from wearing `inv` (the slot's candidate marked as equipped).
double SlotScore(int slot, const HeroStatus& h, const ItemRow& row) {
    const double atk = (h.minAtk + h.maxAtk) / 2.0;
    // Scores are compared only within a slot, so the scales need not match. In slot 1 an average
    // attack of 100 with two skills on the item scores 130.
    switch (slot) {
    case 1:
        return atk * (1.0 + 0.15 * SkillCount(row));
    case 2:
        return h.maxHp + 4.0 * h.def + 0.1 * h.maxHp * SkillCount(row);
    default:
        return h.maxHp + 4.0 * h.def + 3.0 * atk +
               (h.rgPoison + h.rgParalysis + h.rgFire + h.rgThunder + h.rgWater) / 2.0;
    }
}
} // namespace

HomeSceneManager& TownRoutine::Town() {
    auto* m = Scene::Current().FindObjectOfType<HomeSceneManager>();
    if (!m) throw Stuck("no town controller in " + d_.harness().SceneName());
    return *m;
}

void TownRoutine::WaitOpen() {
    d_.Until(
        [&] {
            // Looked up anew on each check and allowed to be null, since the scene may still be
            // changing; Town() would throw here.
            auto* m = Scene::Current().FindObjectOfType<HomeSceneManager>();
            return m && !m->isOpening && !m->isSceneFade && d_.Has("MapMoveButton");
        },
        90, "the town to open");
}

int TownRoutine::Prepare(int stageNo, int reserve) {
    WaitOpen();
    const int before = SaveData::GetInt(SaveKeys::MyCoin);
    AllotPoints();
    EquipBestAndSell();
    // Comes after selling, so the proceeds can pay for potions.
    if (strategy_ == Strategy::Sensible) BuyPotions(stageNo, reserve);
    // This is the net drop of the purse: starting with 500, earning 200 from sales and paying 400
    // returns 200. A purse that grew returns 0.
    return std::max(0, before - SaveData::GetInt(SaveKeys::MyCoin));
}

void TownRoutine::ChooseHighSpeed() {
    d_.Click("OptionMenuButton");
    d_.TryClick("HighSpeedButton");
    d_.Click("OptionMenuCloseButton");
}

void TownRoutine::AllotPoints() {
    if (SaveData::GetInt(SaveKeys::StatusPoint) <= 0) return;
    d_.Click("ShowMenuWindow");
    d_.TryClick("ShowStatusWindow");
    HomeSceneManager& m = Town();
    // A local tally, raised with each click, so that NextStatusRow weighs the points already
    // placed before they are confirmed.
    int s[4] = {m.statusStr, m.statusVit, m.statusAgi, m.statusInt};
    for (int guard = 0; m.statusUpCanPoint > 0 && guard < 2000; ++guard) {
        const int row = NextStatusRow(s[0], s[1], s[2], s[3]);
        // Unlike the level-up window in a stage, a missing button here stops the campaign.
        d_.Click("StatusUpIncrease" + std::to_string(row));
        ++s[row - 1];
    }
    d_.Click("StatusUpDoneButton");
    d_.Click("HideMenuWindow");
}

// Equips before selling, so that gear just replaced becomes spare and goes in the same sale.
void TownRoutine::EquipBestAndSell() {
    d_.Click("ShowMenuWindow");
    d_.TryClick("ShowInventoryWindow"); // the menu may open on it already
    HomeSceneManager& m = Town();
    for (int slot = 1; slot <= 3; ++slot) {
        int best = -1;
        double bestScore = -1;
        for (int i = 0; i < int(m.inventoryList.size()); ++i) {
            const ItemRow* row = MasterData::Item(m.inventoryList[i].itemId);
            if (!row || row->Type != slot) continue;
            // Each candidate is tried on a copy, leaving the live inventory untouched. Whatever
            // held the slot is taken off first, so the composed status has just one item in it.
            std::vector<ItemData> inv = m.inventoryList;
            for (ItemData& it : inv)
                if (it.equipNo == slot) it.equipNo = ItemData::kUnequipped;
            inv[i].equipNo = slot;
            // Moves the candidate to the front and keeps the others in order. From here on i no
            // longer indexes inv; row and best refer to the live list.
            std::stable_partition(inv.begin(), inv.end(),
                                  [slot](const ItemData& it) { return it.equipNo == slot; });
            const HeroStatus h =
                HeroStatus::Compose(m.playerLv, m.statusStr, m.statusVit, m.statusAgi, m.statusInt, inv);
            const double score = SlotScore(slot, h, *row);
            // Strictly greater, so of equal items the earlier one wins.
            if (score > bestScore) bestScore = score, best = i;
        }
        // Nothing of this type is owned, or the best is already worn.
        if (best < 0 || m.inventoryList[best].equipNo == slot) continue;
        // Buttons count from 1: list index 0 is InventoryItemButton1.
        d_.Click("InventoryItemButton" + std::to_string(best + 1));
        d_.Click("ItemInfoEquipButton");
        d_.TryClick("ItemInfoCloseButton");
    }
    const int spare =
        int(std::count_if(m.inventoryList.begin(), m.inventoryList.end(),
                          [](const ItemData& it) { return !it.isEquipped() && !it.isLocked(); }));
    if (spare > 0 && m.inventoryList.size() >= 2 && d_.TryClick("AllSellButton"))
        d_.Click("ItemInfoModalYesButton");
    d_.Click("HideMenuWindow");
}

void TownRoutine::BuyPotions(int stageNo, int reserve) {
    const int wantHp = stageNo <= 3 ? 2 : stageNo <= 8 ? 4 : stageNo <= 15 ? 6 : 10;
    const int wantSp = stageNo <= 5 ? 0 : stageNo <= 15 ? 2 : 4;
    // May go negative when the reserve exceeds the purse; the clamps below turn that into buying
    // nothing, and the shop is not visited.
    const int coins = SaveData::GetInt(SaveKeys::MyCoin) - reserve;
    const int needHp = std::max(0, wantHp - SaveData::GetInt(SaveKeys::RecoveryItem1));
    const int hp = std::min(needHp, std::max(0, coins) / kPotionPrice[0]);
    const int needSp = std::max(0, wantSp - SaveData::GetInt(SaveKeys::RecoveryItem2));
    // HP potions come first and SP potions get what is left. At stage 10 with 700 coins, no
    // reserve, 3 HP and 0 SP potions held: 3 HP potions cost 300, and the remaining 400 pay for 1
    // of the 2 SP potions wanted.
    const int sp = std::min(needSp, std::max(0, coins - hp * kPotionPrice[0]) / kPotionPrice[1]);
    if (hp == 0 && sp == 0) return;
    TalkTo(1, "ShopWindow");
    Buy(1, hp);
    Buy(2, sp);
    d_.Click("ShopWindowCloseButton");
}

void TownRoutine::Buy(int item, int count) {
    if (count <= 0) return;
    HomeSceneManager& m = Town();
    const std::string n = std::to_string(item);
    // A reference into the town controller, so the loops see the counter change with each click
    // and can start from whatever value the window shows.
    int& want = item == 1 ? m.shopWantBuyCount1 : m.shopWantBuyCount2;
    for (int guard = 0; want < count && guard < 20; ++guard)
        d_.Click("ShopIncButton" + n);
    for (int guard = 0; want > count && guard < 20; ++guard)
        d_.Click("ShopDecButton" + n);
    d_.Click("ShopBuyButton" + n);
}

bool TownRoutine::BuyRumor(int grade) {
    // Checked before the walk, so a rumor that is too dear costs no game time.
    if (SaveData::GetInt(SaveKeys::MyCoin) < kRumorPrice[grade - 1]) return false;
    TalkTo(3, "RumorShopWindow");
    // Grades 1 to 3 use the buttons of the same number on the first page; grade 4 is the first
    // button of the second.
    if (grade == 4) {
        d_.Click("RumorShopPageButton2");
        d_.Click("RumorShopBuyButton1");
    } else {
        d_.TryClick("RumorShopPageButton1");
        d_.Click("RumorShopBuyButton" + std::to_string(grade));
    }
    d_.Click("RumorResultYesButton");
    d_.Click("RumorShopCloseButton");
    return true;
}

void TownRoutine::TalkTo(int talkNo, const std::string& opens) {
    HomeSceneManager& m = Town();
    // Both are needed: the right person in reach and a talk button on screen.
    auto there = [&] { return m.peopleTalkNo == talkNo && ActiveNamed("TalkButton"); };
    // Walks left for up to 8 s, then right for up to 8 s, stopping as soon as the person is
    // reached.
    for (const char* key : {"Left", "Right"}) {
        if (there()) break;
        Input::PressKey(key);
        try {
            d_.Until(there, 8, "talk " + std::to_string(talkNo));
        } catch (const Stuck&) {
        }
        Input::ReleaseKey(key);
        d_.Frames(2);
    }
    if (!there()) throw Stuck("never reached talk " + std::to_string(talkNo));
    d_.Click("TalkButton");
    // Pages through the talk for up to 60 rounds of 20 frames, about 20 s. The button may be
    // absent between pages, hence TryClick.
    for (int i = 0; i < 60 && ActiveNamed("TalkWindow"); ++i) {
        d_.Frames(20);
        d_.TryClick("TalkButton");
    }
    // The talk can end without the shop; stopping here names the cause instead of failing on a
    // later shop button.
    if (!ActiveNamed(opens)) throw Stuck("talk " + std::to_string(talkNo) + " did not open " + opens);
}

} // namespace rw::autoplay
