#pragma once
#include "platform/Component.h"

namespace rw {
class HomeSceneManager;
namespace ui {
class Text;
}

// The confirmation window of the item actions: selling one item, moving it to the item box,
// returning it to the inventory, or selling every unequipped, unlocked item at once. Its
// backdrop covers the other buttons, so the pending action cannot change while it is open.
class ItemInfoModal : public Component {
public:
    enum Type { Sell = 1, Move = 2, Return = 3, SellAll = 4 };

    static ItemInfoModal* Build(GameObject* root, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    bool isShowModalWindow = false;
    int itemModalType = 0;
    ui::Text* itemInfoModalText = nullptr;
    ui::Text* itemInfoModalErrorText = nullptr;
    ui::Text* itemInfoModalListText = nullptr; // what "sell all" takes, counted by rarity

    void OnItemInfoSellButton();
    void OnItemInfoMoveButton();
    void OnItemInfoReturnButton();
    void OnAllSellButton();
    void ShowItemInfoModalWindow();
    void HideItemInfoModalWindow();
    void UpdateItemInfoModal(int type);
    void OnItemInfoModalNoButton();
    void OnItemInfoModalYesButton();
    void ItemInfoModalDone(int type);

private:
    void Ask(int type);
    // Coins after a sale: the cap drops what lies above it.
    void AddCoins(int coins);
    void Finish();
};

} // namespace rw
