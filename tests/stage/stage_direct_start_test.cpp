#include "support/game_test.h"

namespace rw::test {
namespace {

// A run can begin in the stage itself (tests, --scene): the process-wide managers must be made
// there too, or the first lookup of the game state finds nothing.
TEST_F(GameTest, StageEnteredDirectlyStartsItsFirstArea) {
    Enter("StageScene");
    ASSERT_NE(GameMasterManager::Instance(), nullptr);
    ASSERT_TRUE(h->Wait(2.f));
    EXPECT_EQ(h->SceneName(), "StageScene");
    EXPECT_NE(h->FindButton("NormalSlashButton"), nullptr);
}

} // namespace
} // namespace rw::test
