#include "town/inventory/ItemContents.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace rw {

namespace {

using ui::Anchor;
using ui::Place;

// Cell geometry (canvas units). The grid gives each cell 88 x 100 at a 100 x 110 pitch; the
// frame sits low in the cell so the equip marker above its top-left corner stays clear of it.
constexpr float kFrameY = -8.f;

ui::Image* Marker(GameObject* cell, const std::string& name, const std::string& sprite, Vec2 size) {
    ui::Image* img =
        ui::MakeImage(cell, name, Place{{0, 0}, size, Anchor::Center}, Resources::GetSprite(sprite));
    img->raycastTarget = false;
    img->gameObject()->SetActive(false);
    return img;
}

GameObject* BuildCell(Scene& scene, const std::string& path, GameObject* parent) {
    GameObject* cell = scene.Create(path, parent);
    ui::SetPlace(cell, Place{{0, 0}, {88, 100}, Anchor::TopLeft});
    auto* contents = cell->AddComponent<ItemContents>();
    const bool first = path == "ItemContentsFirst";

    // The cursor is a ring drawn behind the cells, so it shows around whichever one it marks.
    ui::Image* select = first ? Marker(cell, "SelectImage", "UI/ItemCellSelected", {98, 94}) : nullptr;

    ui::Button* button =
        ui::MakeButton(cell, "ItemButton", Place{{0, kFrameY}, {80, 74}, Anchor::Center}, "");
    button->gameObject()->GetComponent<ui::Image>()->sprite = Resources::GetSprite("UI/ItemCell");
    button->normalSprite = button->pressedSprite = button->disabledSprite = {};
    if (GameObject* label = button->gameObject()->transform.Find("Label")) label->SetActive(false);
    contents->itemButton = button;
    contents->buttonImage =
        ui::MakeImage(button->gameObject(), "ItemIcon", Place{{0, 0}, {64, 64}, Anchor::Center}, Sprite{});
    contents->buttonImage->raycastTarget = false;
    contents->lockImage = Marker(button->gameObject(), "LockImage", "UI/Lock", {26, 26});
    contents->lockImage->rectTransform()->anchoredPosition = {28, -26};

    if (first) {
        auto* eq = cell->AddComponent<EquipImages>();
        eq->selectImage = select->rectTransform();
        eq->equipImage1 = Marker(cell, "EquipImage1", "UI/Equip", {26, 26})->rectTransform();
        eq->equipImage2 = Marker(cell, "EquipImage2", "UI/Equip", {26, 26})->rectTransform();
        eq->equipImage3 = Marker(cell, "EquipImage3", "UI/Equip", {26, 26})->rectTransform();
    }
    return cell;
}

} // namespace

void RegisterItemContentsTemplates() {
    Resources::AddTemplate("ItemContentsFirst", BuildCell);
    Resources::AddTemplate("ItemContents", BuildCell);
}

} // namespace rw
