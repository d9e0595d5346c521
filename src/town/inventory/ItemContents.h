#pragma once
#include "platform/Component.h"

namespace rw {
namespace ui {
class Button;
class Image;
class RectTransform;
} // namespace ui

// One cell of an item grid (inventory, item box): the item's icon, the padlock of a locked
// item and the cell's button.
class ItemContents : public Component {
public:
    ui::Image* lockImage = nullptr;
    ui::Image* buttonImage = nullptr;
    ui::Button* itemButton = nullptr;
};

// The first cell only: the three equip markers and the selection cursor. They are children
// of the first cell, so they are placed by grid offsets from it.
class EquipImages : public Component {
public:
    ui::RectTransform* equipImage1 = nullptr;
    ui::RectTransform* equipImage2 = nullptr;
    ui::RectTransform* equipImage3 = nullptr;
    ui::RectTransform* selectImage = nullptr;
};

// Registers the cell templates "ItemContentsFirst" and "ItemContents".
void RegisterItemContentsTemplates();

} // namespace rw
