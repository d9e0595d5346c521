#pragma once
#include "art/ArtTypes.h"

namespace rw::art {

// Townsfolk looks: six per town (towns 1..4 use People1..6, 7..12, 13..18, 19..24). In each
// town's six: 1 provisions shopkeeper, 2 item-box keeper, 3 rumor monger, 4 librarian of the
// collection book, 5 priest of the status reset, 6 a resident. People1 is also the
// opening townsperson.
constexpr int kPeopleCount = 24;

// "Animations/People<n>": states "People<n>" (standing, loop), "Walk", "Wait".
AnimDef BuildPeople(int n);
// "Animations/People": "People1" .. "People24" in one set, for townsfolk sharing an animator.
AnimDef BuildAllPeople();

} // namespace rw::art
