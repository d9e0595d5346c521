#include "shops_test_support.h"

#include "shell/SaveNoticeManager.h"

#include <fstream>
#include <iterator>

namespace rw::test {
namespace {

// A save moment that cannot write the file tells the player on screen, lets play go on, keeps
// the old file, and the next save moment writes the progress after all.
class SaveNoticeTest : public ShopsTest {
protected:
    std::string File() const { return saveDir + SaveData::DefaultFileName(); }
    static std::string Bytes(const std::string& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SaveNoticeTest, AFailedSaveShowsANoticeAndTheNextSaveMomentRetries) {
    EnterTown();
    Click("OptionMenuButton");
    Click("SoundOffButton"); // a save moment that works
    const std::string before = Bytes(File());
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(Active(SaveNoticeManager::kTextName));

    // A directory where the temporary file goes: the write fails even for root.
    std::filesystem::create_directory(File() + ".tmp");
    Click("SoundOnButton");
    ASSERT_TRUE(Active(SaveNoticeManager::kTextName));
    EXPECT_EQ(TextOf(SaveNoticeManager::kTextName), GameMasterManager::GetLocalizeText("SaveWord001"));
    EXPECT_NE(TextOf(SaveNoticeManager::kTextName), "SaveWord001"); // the text exists in the table
    EXPECT_EQ(Bytes(File()), before);
    // Not blocking: the window's buttons still answer while the notice shows.
    Click("SoundOffButton");
    EXPECT_TRUE(Active(SaveNoticeManager::kTextName));
    ASSERT_TRUE(h->Wait(SaveNoticeManager::kShowSeconds + 0.5f));
    EXPECT_FALSE(Active(SaveNoticeManager::kTextName));

    std::filesystem::remove(File() + ".tmp");
    Click("SoundOnButton"); // the next save moment writes everything held in memory
    EXPECT_FALSE(Active(SaveNoticeManager::kTextName));
    SaveData::ResetInstance();
    EXPECT_EQ(SaveData::GetInt(SaveKeys::Sound), 0);
    EXPECT_NE(Bytes(File()), before);
}

} // namespace
} // namespace rw::test
