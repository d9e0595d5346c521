// The collection book's layout: the monster / item tabs, the two page containers and the
// page cursor.
#include "town/collection/CollectionWindowLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/collection/CollectionContents.h"
#include "town/collection/CollectionWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;
using L = CollectionWindowLayout;

// Fills an existing frame with the book's controls and two empty cell parents, and returns the
// component it adds to that frame. The cells come later, from the Initialize methods. The button
// handlers capture the raw pointer w, so the component must live as long as the buttons can be
// pressed.
CollectionWindow* CollectionWindow::Build(GameObject* frame, HomeSceneManager& m) {
    // The cell templates must be known before the Initialize methods instantiate them.
    RegisterCollectionTemplates();
    auto* w = frame->AddComponent<CollectionWindow>();
    w->manager = &m;
    w->collectionPanel = m.shops.collectionPanel;

    w->collectionMonsterButton =
        MakeTab(frame, "CollectionMonsterChange", Place{{-420, -80}, {200, 56}, Anchor::TopRight},
                Word("ShopWord016"), true, [w] { w->OnCollectionMonsterChange(); });
    w->collectionItemButton =
        MakeTab(frame, "CollectionItemChange", Place{{-210, -80}, {200, 56}, Anchor::TopRight},
                Word("ShopWord017"), false, [w] { w->OnCollectionItemChange(); });
    // Needs both tabs to exist, since it sets the look of each. List 0 matches the initial
    // collectionType.
    w->ShowList(0);

    // Width 556 * 2 - 16 = 1096 holds two 540 cells and the 16 between them; the last column needs
    // no gap after it. Height is 84 * 5 = 420. Both lists use the same area, as only one is
    // visible at a time.
    const Place area{{0, -150}, {L::kPitch.x * 2 - 16, L::kPitch.y * L::kRows}, Anchor::Top};
    w->collectionContainer1 = MakeNode(frame, "CollectionContainer1", area);
    w->collectionContainer2 = MakeNode(frame, "CollectionContainer2", area);
    w->monsterContentsParent = MakeNode(w->collectionContainer1, "CollectionMonsterContents",
                                        Place{{0, 0}, {0, 0}, Anchor::Stretch});
    w->itemContentsParent =
        MakeNode(w->collectionContainer2, "CollectionItemContents", Place{{0, 0}, {0, 0}, Anchor::Stretch});
    // Monsters are shown first, so the item container starts hidden.
    w->collectionContainer2->SetActive(false);

    MakeButton(
        frame, "CollectionCursor1", Place{{-150, 22}, {120, 64}, Anchor::Bottom}, "<",
        [w] { w->OnCollectionCursor(0); }, 34.f);
    MakeButton(
        frame, "CollectionCursor2", Place{{150, 22}, {120, 64}, Anchor::Bottom}, ">",
        [w] { w->OnCollectionCursor(1); }, 34.f);
    // Stays blank until an update of the list on show writes the page into it.
    w->collectionPageText =
        MakeText(frame, "CollectionPageText", Place{{0, 22}, {160, 64}, Anchor::Bottom}, "", 28.f);
    w->collectionPageText->verticalAlignment = VAlign::Middle;
    return w;
}

} // namespace rw
