#pragma once
#include "core/master/MasterData.h"

namespace rw {

// The world map's story table: row index = story stage number - 1.
struct StoryTable {
    static const StoryRow* Row(int index) { return MasterData::Story(index); }
    static int Count() { return MasterData::Stories().RowCount(); }
};

} // namespace rw
