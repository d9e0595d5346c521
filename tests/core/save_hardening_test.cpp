#include "core/save/CollectionData.h"
#include "core/save/Crypt.h"
#include "core/save/ItemData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "save_test_support.h"

#include <climits>

namespace rw {
namespace {

// A save file written from raw entries, as another program or a damaged disk might leave it.
std::string FileOfEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
    return SaveDataBase::Serialize(entries);
}

std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
}

std::string ItemsText(int count, int firstId = 1) {
    std::vector<ItemData> items;
    for (int i = 0; i < count; ++i)
        items.push_back(ItemData{.itemId = firstId + i});
    record_json::Json j;
    record_json::Write(j, items);
    return R"({"target":)" + j.dump() + "}";
}

size_t CountLines(const std::string& log, const std::string& part) {
    size_t n = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1))
        ++n;
    return n;
}

class SaveHardeningTest : public test::SaveDirTest {
protected:
    // Starts a run on a file holding exactly these entries.
    void StartOn(const std::vector<std::pair<std::string, std::string>>& entries) {
        WriteBytes(SaveFile(), FileOfEntries(entries));
        SaveData::ResetInstance();
        log.clear();
        SaveData::Keys(); // the first use reads the file
    }
    std::vector<std::string> FilesStartingWith(const std::string& suffix) const {
        std::vector<std::string> out;
        for (const auto& f : OtherFiles())
            if (f.starts_with(SaveData::DefaultFileName() + suffix)) out.push_back(f);
        return out;
    }
};

// JSON nested far deeper than any save, at the top of the store or inside a record value, is a
// damaged file: moved aside, never parsed into a stack overflow.
TEST_F(SaveHardeningTest, DeeplyNestedJsonIsADamagedFile) {
    const std::string deep = Nested(100000);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"at the top",
         "\xEF\xBB\xBF" + Crypt::Encrypt(R"({"keys":["MYCOIN"],"values":["5"],"x":)" + deep + "}") + "\n"},
        {"inside the inventory value",
         FileOfEntries({{"MYCOIN", "5"}, {"MYINVENTORY", "{\"target\":" + deep + "}"}})},
        {"just over the limit", FileOfEntries({{"MYINVENTORY", "{\"target\":" + Nested(64) + "}"}})},
    };
    for (const auto& c : cases) {
        WriteBytes(SaveFile(), c.bytes);
        SaveData::ResetInstance();
        EXPECT_TRUE(SaveData::Keys().empty()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(SaveFile())) << c.what;
        auto aside = FilesStartingWith(".damaged-");
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_EQ(ReadBytes(dir + aside[0]), c.bytes) << c.what;
        std::filesystem::remove(dir + aside[0]);
    }
    // Ordinary nesting stays readable.
    StartOn({{"MYINVENTORY", "{\"target\":" + Nested(8, "") + "}"}});
    EXPECT_TRUE(SaveData::ContainsKey("MYINVENTORY"));
}

// One bad entry costs that entry only: the others stay, the bad ones are named in the log and
// the original file is kept aside before the first write of the shortened list.
TEST_F(SaveHardeningTest, BadListEntriesAreDroppedAloneAndTheOriginalIsKept) {
    const std::string inv = R"({"target":[{"itemId":4},5,"sword",null,{"itemId":9,"lockType":1}]})";
    const std::string col = R"({"monsterList":[1,"two",3],"itemList":[{"x":1},7]})";
    StartOn({{"MYINVENTORY", inv}, {"MYCOLLECTION", col}, {"MYCOIN", "120"}});
    const std::string original = ReadBytes(SaveFile());
    auto items = SaveData::GetList<ItemData>("MYINVENTORY", {});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemId, 4);
    EXPECT_EQ(items[1].itemId, 9);
    EXPECT_TRUE(items[1].isLocked());
    auto c = SaveData::GetClass("MYCOLLECTION", CollectionData{});
    EXPECT_EQ(c.monsterList, (std::vector<int>{1, 3}));
    EXPECT_EQ(c.itemList, (std::vector<int>{7}));
    for (const char* named :
         {"entry 2 (5)", "entry 3 (\"sword\")", "entry 4 (null)", "entry 2 (\"two\")", "entry 1 ({\"x\":1})"})
        EXPECT_NE(log.find(named), std::string::npos) << named << "\n" << log;
    EXPECT_TRUE(FilesStartingWith(".original-").empty()); // nothing written yet

    ASSERT_TRUE(SaveData::Save());
    auto kept = FilesStartingWith(".original-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(dir + kept[0]), original);
    ASSERT_TRUE(SaveData::Save()); // only before the first write
    EXPECT_EQ(FilesStartingWith(".original-").size(), 1u);
    SaveData::ResetInstance();
    EXPECT_EQ(SaveData::GetList<ItemData>("MYINVENTORY", {}).size(), 2u);
}

// Every stored number is read back inside the game's range; each correction is logged once
// and what is written afterwards is in range too.
TEST_F(SaveHardeningTest, OutOfRangeValuesAreBroughtIntoRange) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> stored;
        std::vector<std::pair<std::string, int>> expected;
    } cases[] = {
        {{{"MYCOIN", "-100"}}, {{"MYCOIN", 0}}},
        {{{"MYCOIN", "100000"}}, {{"MYCOIN", 50000}}},
        {{{"MYCOIN", "99999999999999999999"}}, {{"MYCOIN", 50000}}},
        {{{"PLAYERLV", "2147483647"}}, {{"PLAYERLV", 99}}},
        {{{"PLAYERLV", "-3"}, {"STATUSPOINT", "40"}}, {{"PLAYERLV", 1}, {"STATUSPOINT", 0}}},
        {{{"PLAYERLV", "3"}, {"STATUSSTR", "2147483647"}, {"STATUSPOINT", "2147483647"}},
         {{"STATUSSTR", 15}, {"STATUSPOINT", 10}}},
        {{{"PLAYERLV", "3"}, {"STATUSVIT", "16"}, {"STATUSPOINT", "11"}},
         {{"STATUSVIT", 15}, {"STATUSPOINT", 10}}},
        {{{"PLAYERLV", "3"}, {"STATUSINT", "-2147483648"}}, {{"STATUSINT", 5}}},
        {{{"STATUSAGI", "1"}}, {{"STATUSAGI", 5}}},
        {{{"PLAYEREXP", "-5"}}, {{"PLAYEREXP", 0}}},
        {{{"STAGEMAXNO", "4"}, {"LASTSTAGENO", "999"}}, {{"LASTSTAGENO", 4}}},
        {{{"STAGEMAXNO", "26"}, {"LASTSTAGENO", "26"}}, {{"STAGEMAXNO", 26}, {"LASTSTAGENO", 25}}},
        {{{"STAGEMAXNO", "0"}, {"LASTSTAGENO", "0"}}, {{"STAGEMAXNO", 1}, {"LASTSTAGENO", 1}}},
        {{{"RECOVERYITEM1", "11"}, {"RECOVERYITEM2", "-1"}}, {{"RECOVERYITEM1", 10}, {"RECOVERYITEM2", 0}}},
        {{{"TOWNLV", "9"}, {"RUMORLV", "0"}}, {{"TOWNLV", 4}, {"RUMORLV", 1}}},
        {{{"SOUND", "7"}, {"SPEED", "-1"}}, {{"SOUND", 1}, {"SPEED", 0}}},
    };
    for (const auto& c : cases) {
        StartOn(c.stored);
        std::string what = c.stored[0].first + "=" + c.stored[0].second;
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(SaveData::GetInt(key, -999), value) << what << ": " << key;
        const size_t corrections = CountLines(log, "; corrected");
        EXPECT_GE(corrections, 1u) << what;
        ASSERT_TRUE(SaveData::Save());
        ASSERT_TRUE(SaveData::Save());
        EXPECT_EQ(CountLines(log, "; corrected"), corrections) << what << ": logged again\n" << log;
        std::vector<std::pair<std::string, std::string>> written;
        std::string error;
        ASSERT_TRUE(SaveDataBase::Deserialize(ReadBytes(SaveFile()), written, &error)) << error;
        for (const auto& [key, value] : c.expected)
            for (const auto& [k, v] : written) {
                if (k != key) continue;
                EXPECT_EQ(v, std::to_string(value)) << what << ": written " << key;
            }
        for (const auto& f : OtherFiles())
            std::filesystem::remove(dir + f);
    }
    // The game never writes an out-of-range value, whatever it set in memory.
    SaveData::ResetInstance();
    SaveData::SetInt("MYCOIN", 70000);
    ASSERT_TRUE(SaveData::Save());
    SaveData::ResetInstance();
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 50000);
}

// Items past the carried maximum go to the box; past the box's maximum they come back to the
// bag; nothing is lost and nothing is left out of reach of either window.
TEST_F(SaveHardeningTest, ItemsPastTheMaximumStayReachable) {
    using SaveKeys::kInventoryCapacity, SaveKeys::kItemBoxCapacity;
    struct Case {
        int inventory, box, expectInventory, expectBox;
    } cases[] = {
        {40, 0, kInventoryCapacity, 8},
        {40, 60, kInventoryCapacity, kItemBoxCapacity + 4}, // the box then shows all of them
        {0, 100, kInventoryCapacity, 68},
        {32, 64, 32, 64},
    };
    for (const auto& c : cases) {
        StartOn({{"MYINVENTORY", ItemsText(c.inventory, 1)}, {"MYITEMBOX", ItemsText(c.box, 1000)}});
        auto a = SaveData::GetList<ItemData>("MYINVENTORY", {});
        auto b = SaveData::GetList<ItemData>("MYITEMBOX", {});
        EXPECT_EQ(int(a.size()), c.expectInventory) << c.inventory << "+" << c.box;
        EXPECT_EQ(int(b.size()), c.expectBox) << c.inventory << "+" << c.box;
        std::vector<int> ids;
        for (const auto* list : {&a, &b})
            for (const auto& i : *list)
                ids.push_back(i.itemId);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
        EXPECT_EQ(int(ids.size()), c.inventory + c.box) << "an item was lost";
        for (const auto& f : OtherFiles())
            std::filesystem::remove(dir + f);
    }
}

// Standard Base64 decoders ignore the unused bits of the last character; a file whose encoder
// left them set is the same save.
TEST_F(SaveHardeningTest, Base64WithUnusedTrailingBitsSetLoads) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int pad = 0; pad < 40; ++pad) {
        SaveData::ResetInstance();
        std::filesystem::remove(SaveFile());
        SaveData::SetString("T", std::string(size_t(pad), 'x'));
        SaveData::SetInt("MYCOIN", 777);
        ASSERT_TRUE(SaveData::Save());
        std::string bytes = ReadBytes(SaveFile());
        size_t eq = bytes.find('=');
        if (eq == std::string::npos) continue;
        const int unused = bytes[eq + 1] == '=' ? 0xF : 0x3;
        char& last = bytes[eq - 1];
        last = kAlphabet[(std::string_view(kAlphabet).find(last)) | unused];
        WriteBytes(SaveFile(), bytes);
        std::filesystem::remove(SaveFile() + ".bak");
        SaveData::ResetInstance();
        log.clear();
        EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 777) << bytes;
        EXPECT_TRUE(OtherFiles().empty()) << log;
        return;
    }
    FAIL() << "no padded file was made";
}

// A kill during a save leaves its temporary files; the next start removes them.
TEST_F(SaveHardeningTest, TempFilesOfAnInterruptedSaveAreRemovedAtStart) {
    SaveData::SetInt("MYCOIN", 5);
    ASSERT_TRUE(SaveData::Save());
    WriteBytes(SaveFile() + ".tmp", "half a save");
    WriteBytes(SaveFile() + ".bak.tmp", "half a backup");
    SaveData::ResetInstance();
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 5);
    EXPECT_FALSE(std::filesystem::exists(SaveFile() + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(SaveFile() + ".bak.tmp"));
    EXPECT_EQ(CountLines(log, "interrupted save"), 2u) << log;
}

// Each save keeps the file it replaces; a damaged main file falls back to it, so only the
// last save moment is lost.
TEST_F(SaveHardeningTest, ADamagedFileFallsBackToTheLastGoodCopy) {
    SaveData::SetInt("MYCOIN", 100);
    ASSERT_TRUE(SaveData::Save());
    EXPECT_FALSE(std::filesystem::exists(SaveFile() + ".bak")); // nothing replaced yet
    const std::string first = ReadBytes(SaveFile());
    SaveData::SetInt("MYCOIN", 200);
    ASSERT_TRUE(SaveData::Save());
    EXPECT_EQ(ReadBytes(SaveFile() + ".bak"), first);

    const std::string broken = ReadBytes(SaveFile()).substr(0, 20);
    WriteBytes(SaveFile(), broken);
    SaveData::ResetInstance();
    log.clear();
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 100);
    EXPECT_NE(log.find("loaded the backup"), std::string::npos) << log;
    auto aside = FilesStartingWith(".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(dir + aside[0]), broken);
    // The next save writes the main file again and leaves the backup as it is.
    ASSERT_TRUE(SaveData::Save());
    SaveData::ResetInstance();
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 100);
    EXPECT_EQ(ReadBytes(SaveFile() + ".bak"), first);

    // Both damaged: an empty store, both kept.
    WriteBytes(SaveFile(), broken);
    WriteBytes(SaveFile() + ".bak", broken);
    SaveData::ResetInstance();
    EXPECT_TRUE(SaveData::Keys().empty());
}

// A save that cannot be written reports failure, leaves the old file as it was and is made
// again, with the same content, at the next save.
TEST_F(SaveHardeningTest, AFailedSaveKeepsTheOldFileAndIsRetried) {
    std::vector<bool> outcomes;
    SaveData::SetResultListener([&](bool ok) { outcomes.push_back(ok); });
    SaveData::SetInt("MYCOIN", 10);
    ASSERT_TRUE(SaveData::Save());
    const std::string before = ReadBytes(SaveFile());
    // A directory where the temporary file goes: refused even for root.
    std::filesystem::create_directory(SaveFile() + ".tmp");
    SaveData::SetInt("MYCOIN", 20);
    EXPECT_FALSE(SaveData::Save());
    EXPECT_EQ(ReadBytes(SaveFile()), before);
    EXPECT_NE(log.find("Save failed"), std::string::npos) << log;
    std::filesystem::remove(SaveFile() + ".tmp");
    EXPECT_TRUE(SaveData::Save());
    SaveData::SetResultListener(nullptr);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, true}));
    SaveData::ResetInstance();
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 20);
}

} // namespace
} // namespace rw
