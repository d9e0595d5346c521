#pragma once
#include "platform/Component.h"

namespace rw {
namespace ui {
class Image;
class Text;
} // namespace ui

// One monster cell of the collection book: the name and up to four drop names.
class CollectionMonster : public Component {
public:
    ui::Text* collectionMonsterName = nullptr;
    ui::Text* collectionMonsterDropName[4] = {};
};

// One item cell of the collection book: the icon and the name.
class CollectionItem : public Component {
public:
    ui::Image* collectionItemImage = nullptr;
    ui::Text* collectionItemName = nullptr;
};

// Registers the cell templates "CollectionMonsterContents" and "CollectionItemContents"
// (once; later calls do nothing).
void RegisterCollectionTemplates();

} // namespace rw
