#pragma once
#include "platform/Component.h"

namespace rw {
class HomeSceneManager;
struct SaveIntKey;
namespace ui {
class Button;
class Text;
} // namespace ui

// The provisions shop: the two recovery items (calNo 0 the HP item, 1 the SP item), each with
// its owned count, a wanted quantity kept for the life of the town scene, the total price and
// a buy button. Purchases go into the store at once and mark the town's pending save.
class ShopWindow : public Component {
public:
    // Fills the shop's frame (the town builder made the frame, title, close button and coins).
    static ShopWindow* Build(GameObject* frame, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    GameObject* shopPanel = nullptr;
    ui::Text* shopItemNumText[2] = {};
    ui::Text* shopBuyCountText[2] = {};
    ui::Text* shopTotalCoinText[2] = {};
    ui::Button* shopBuyButton[2] = {};

    void UpdateShopData();
    void OnShopDecButton(int buttonNo);
    void OnShopIncButton(int buttonNo);
    void OnShopMaxButton(int buttonNo);
    void OnShopBuyButton(int buttonNo);
    void CalShopDec(int calNo);
    void CalShopInc(int calNo);
    void CalShopMax(int calNo);
    void CalShopBuy(int calNo);
    // The total, and the buy button looking off while the purchase would be refused.
    void UpdateShopTotalCoin(int calNo);
    void OnShopWindowCloseButton();
    void HideShopWindow();

private:
    // The members of one recovery item (calNo 0 or 1).
    struct Line {
        int& owned;
        int& wanted;
        int price;
        const SaveIntKey& key;
    };
    bool Valid(int calNo) const { return calNo == 0 || calNo == 1; }
    Line LineOf(int calNo) const;
    int Room(const Line& l) const;
    bool CanBuy(const Line& l) const;
    void ShowOwned(int calNo);
    void ShowWanted(int calNo);
};

} // namespace rw
