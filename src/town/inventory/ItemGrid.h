#pragma once
#include "core/save/ItemData.h"
#include "platform/Geometry.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rw {
class GameObject;
class ItemContents;
class EquipImages;
namespace ui {
class RectTransform;
class Text;
} // namespace ui

// A grid of item cells built from the "ItemContentsFirst" / "ItemContents" templates, shared
// by the inventory and the item box: icons, padlocks, visibility, the count label and the
// selection cursor. Cells are named cellPrefix + index (0-based), their buttons
// buttonPrefix + number (1-based).
class ItemGrid {
public:
    int columns = 4;
    float pitchX = 100.f, pitchY = 110.f;
    int maxNum = 0;                 // cells
    int capacity = 0;               // what the count label names as the maximum; 0 = maxNum
    ui::Text* countLabel = nullptr; // "count / capacity"

    std::map<std::string, ItemContents*> cells;
    EquipImages* firstCell = nullptr;

    void Initialize(GameObject* contentsParent, int count, const std::string& cellPrefix,
                    const std::string& buttonPrefix, std::function<void(int index)> onItemButton);
    void Update(const std::vector<ItemData>& list);
    ItemContents* Cell(int index) const;

    // Anchored position of a marker with the given offset from the first cell.
    Vec2 GridPosition(int index, Vec2 offset) const;
    // Places a marker (a child of the first cell) on index and shows it.
    void Place(ui::RectTransform* marker, int index, Vec2 offset) const;
    static void Hide(ui::RectTransform* marker);

    // "ItemIcons/item" + three digits.
    static std::string IconPath(int itemId);

private:
    std::string cellPrefix_;
};

} // namespace rw
