/*
 * Makes a fixed set of item cells from templates and redraws them from an item list on each
 * Update. Initialize has to run first: it fills the name-to-cell map that Cell and Update search,
 * and finds the first cell, whose child markers Place moves about. Update creates no cells, so
 * items past maxNum still count in the label but are not drawn.
 */
#include "town/inventory/ItemGrid.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "town/inventory/ItemContents.h"

#include <cstdio>

namespace rw {

std::string ItemGrid::IconPath(int itemId) {
    char path[32];
    // Pads to three digits but does not cut longer numbers: 7 gives "ItemIcons/item007", 1234
    // gives "ItemIcons/item1234". The buffer has room for any int.
    std::snprintf(path, sizeof path, "ItemIcons/item%03d", itemId);
    return path;
}

void ItemGrid::Initialize(GameObject* contentsParent, int count, const std::string& cellPrefix,
                          const std::string& buttonPrefix, std::function<void(int index)> onItemButton) {
    cells.clear();
    firstCell = nullptr;
    cellPrefix_ = cellPrefix;
    maxNum = count;
    for (int index = 0; index < count; ++index) {
        GameObject* cell =
            Resources::Instantiate(index == 0 ? "ItemContentsFirst" : "ItemContents", contentsParent);
        // A failed cell leaves a gap: the others keep their own index, and Cell returns nullptr
        // for this one.
        if (!cell) continue;
        if (index == 0) firstCell = cell->GetComponent<EquipImages>();
        auto* contents = cell->GetComponent<ItemContents>();
        if (!contents) continue;
        const std::string name = cellPrefix + std::to_string(index);
        cells[name] = contents;
        cell->name = name;
        if (contents->itemButton) {
            contents->itemButton->gameObject()->name = buttonPrefix + std::to_string(index + 1);
            // The index is captured by value and stays 0-based, so the button numbered 5 reports
            // 4.
            contents->itemButton->onClick.AddListener([onItemButton, index] { onItemButton(index); });
        }
    }
}

ItemContents* ItemGrid::Cell(int index) const {
    auto it = cells.find(cellPrefix_ + std::to_string(index));
    return it == cells.end() ? nullptr : it->second;
}

void ItemGrid::Update(const std::vector<ItemData>& list) {
    const int count = int(list.size());
    for (int i = 0; i < maxNum; ++i) {
        ItemContents* cell = Cell(i);
        if (!cell) continue;
        if (i < count) {
            const ItemData& item = list[size_t(i)];
            if (cell->lockImage) cell->lockImage->gameObject()->SetActive(item.lockType == 1);
            if (cell->buttonImage) cell->buttonImage->sprite = Resources::GetSprite(IconPath(item.itemId));
        }
        // Unused cells are only hidden, so a longer list can show them again.
        cell->gameObject()->SetActive(i < count);
    }
    if (countLabel)
        countLabel->SetText(std::to_string(count) + " / " + std::to_string(capacity ? capacity : maxNum));
}

Vec2 ItemGrid::GridPosition(int index, Vec2 offset) const {
    // With 4 columns and the default pitch, index 6 is column 2, row 1: the offset plus (200,
    // -110). Lower rows have a smaller y.
    const int column = index % columns, row = index / columns;
    return {offset.x + float(column) * pitchX, offset.y - float(row) * pitchY};
}

void ItemGrid::Place(ui::RectTransform* marker, int index, Vec2 offset) const {
    if (!marker) return;
    marker->anchoredPosition = GridPosition(index, offset);
    marker->gameObject()->SetActive(true);
}

void ItemGrid::Hide(ui::RectTransform* marker) {
    if (marker) marker->gameObject()->SetActive(false);
}

} // namespace rw
