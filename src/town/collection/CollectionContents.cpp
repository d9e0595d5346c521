/*
 * Builds the two kinds of cell the collection book shows, as templates that are instantiated by
 * name. Each builder makes the labels or icon empty and stores pointers to them in the cell's
 * component, through which the book fills them later. Neither builder places its cell in the grid.
 */
#include "town/collection/CollectionContents.h"

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace rw {

using namespace ui;

namespace {

// Cell sizes; the book's grid places the cells.
constexpr Vec2 kMonsterCell{540, 82};
// Both cell sizes must fit CollectionWindowLayout::kPitch: 540 x 82 in a pitch of 556 x 84 leaves
// 16 between the columns and 2 between the rows.
constexpr Vec2 kItemCell{540, 82};

GameObject* BuildMonsterCell(Scene& scene, const std::string& path, GameObject* parent) {
    GameObject* cell = scene.Create(path, parent);
    SetPlace(cell, Place{{0, 0}, kMonsterCell, Anchor::TopLeft});
    MakePanel(cell, "CellBack", Place{{0, 0}, {0, 0}, Anchor::Stretch}, Look::Panel)->raycastTarget = false;
    auto* c = cell->AddComponent<CollectionMonster>();
    // The name on the first line, the four drops in two columns below it.
    c->collectionMonsterName = MakeText(cell, "CollectionMonsterName",
                                        Place{{14, -4}, {520, 30}, Anchor::TopLeft}, "", 21.f, HAlign::Left);
    c->collectionMonsterName->verticalAlignment = VAlign::Middle;
    c->collectionMonsterName->bold = true;
    // j % 2 picks the column and j / 2 the row: drops 0 and 1 sit at x 20 and 282 on y -34, drops
    // 2 and 3 below them on y -56. The lower row ends at -80, just inside the cell's 82.
    for (int j = 0; j < 4; ++j) {
        const float x = 20.f + 262.f * float(j % 2), y = -34.f - 22.f * float(j / 2);
        Text* t = MakeText(cell, "CollectionMonsterDropName" + std::to_string(j + 1),
                           Place{{x, y}, {256, 24}, Anchor::TopLeft}, "", 15.f, HAlign::Left);
        t->verticalAlignment = VAlign::Middle;
        // A drop has a single line of the cell, so a long name must not wrap into the row below.
        t->wrap = false;
        t->color = Color::Rgba8(200, 210, 230);
        c->collectionMonsterDropName[j] = t;
    }
    return cell;
}

GameObject* BuildItemCell(Scene& scene, const std::string& path, GameObject* parent) {
    GameObject* cell = scene.Create(path, parent);
    SetPlace(cell, Place{{0, 0}, kItemCell, Anchor::TopLeft});
    MakePanel(cell, "CellBack", Place{{0, 0}, {0, 0}, Anchor::Stretch}, Look::Panel)->raycastTarget = false;
    auto* c = cell->AddComponent<CollectionItem>();
    // The sprite stays empty until the book assigns one for the item number the cell shows.
    c->collectionItemImage =
        MakeImage(cell, "CollectionItemImage", Place{{10, 0}, {64, 64}, Anchor::Left}, Sprite{});
    c->collectionItemImage->raycastTarget = false;
    c->collectionItemName =
        MakeText(cell, "CollectionItemName", Place{{86, 0}, {440, 70}, Anchor::Left}, "", 24.f, HAlign::Left);
    c->collectionItemName->verticalAlignment = VAlign::Middle;
    return cell;
}

} // namespace

void RegisterCollectionTemplates() {
    // Testing one name is enough, because both templates are added together here.
    if (Resources::HasTemplate("CollectionMonsterContents")) return;
    Resources::AddTemplate("CollectionMonsterContents", BuildMonsterCell);
    Resources::AddTemplate("CollectionItemContents", BuildItemCell);
}

} // namespace rw
