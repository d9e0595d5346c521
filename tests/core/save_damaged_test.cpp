/*
 * Feeds broken save files to the store and checks that each is renamed with its bytes unchanged
 * while the run carries on with no entries. The fixture writes one valid save and keeps its bytes;
 * tests then cut, alter or replace them on disk. The store loads on first use and stays in memory,
 * so ResetInstance has to come between changing the file and reading values, or the old values
 * would answer.
 */
#include "core/save/Crypt.h"
#include "core/save/SaveData.h"
#include "save_test_support.h"

namespace rw {
namespace {

// A damaged save file must never stop the game nor be overwritten: it is moved aside intact,
// one line is logged and the run starts with an empty store.
class DamagedSaveTest : public test::SaveDirTest {
protected:
    // Saves only once on purpose. A second save would leave a backup of the first, and a damaged
    // file would then load that backup instead of giving an empty store.
    void SetUp() override {
        SaveDirTest::SetUp();
        SaveData::SetInt("MYCOIN", 1234);
        SaveData::SetString("QUESTDATA", R"({"questNo":2,"questWave":4,"questBossNo":1})");
        ASSERT_TRUE(SaveData::Save());
        good = ReadBytes(SaveFile());
        SaveData::ResetInstance();
        log.clear();
    }

    // Loads `bytes` as the save file in a fresh run and checks the damaged-file handling.
    void ExpectMovedAside(const std::string& bytes, const std::string& what) {
        WriteBytes(SaveFile(), bytes);
        ExpectMovedAsideAsIs(bytes, what);
    }
    void ExpectMovedAsideAsIs(const std::string& bytes, const std::string& what) {
        SaveData::ResetInstance();
        // Cleared after the reset and before the first use, so the single line counted below comes
        // from this load alone.
        log.clear();
        // This first use triggers the load; the checks on files and log below depend on it.
        EXPECT_TRUE(SaveData::Keys().empty()) << what;
        EXPECT_EQ(SaveData::GetInt("MYCOIN", -1), -1) << what;
        EXPECT_FALSE(std::filesystem::exists(SaveFile())) << what;
        auto others = OtherFiles();
        ASSERT_EQ(others.size(), 1u) << what;
        EXPECT_TRUE(others[0].starts_with(SaveData::DefaultFileName() + ".damaged-")) << others[0];
        EXPECT_EQ(ReadBytes(dir + others[0]), bytes) << what;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << what << "\n" << log;
        EXPECT_NE(log.find("damaged"), std::string::npos) << log;
        // Callers run this in a loop, and the next round again expects exactly one extra file.
        std::filesystem::remove_all(dir + others[0]);
    }
    // Builds the on-disk layout by hand: byte-order mark, Base64 of the ciphertext, line break.
    // Content that Save would never write can so be put in an otherwise well-formed file, and
    // another key can be passed to make it undecipherable.
    static std::string FileOf(const std::string& plaintext, std::string_view key = Crypt::AesKey) {
        return "\xEF\xBB\xBF" + Crypt::Encrypt(plaintext, key, Crypt::AesIV) + "\n";
    }

    std::string good;
};

TEST_F(DamagedSaveTest, TheUndamagedFileLoads) {
    WriteBytes(SaveFile(), good);
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 1234);
    EXPECT_TRUE(OtherFiles().empty());
    // Losing only the final line break loses nothing.
    WriteBytes(SaveFile(), good.substr(0, good.size() - 1));
    // Without this the value loaded above would answer and the shortened file would not be read.
    SaveData::ResetInstance();
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 1234);
}

TEST_F(DamagedSaveTest, TruncatedAtAnyOffset) {
    // Stops one cut early: for a 100-byte file n runs from 0 to 98, because cutting at 99 loses
    // only the final line break and that file still loads.
    for (size_t n = 0; n + 1 < good.size(); ++n)
        ExpectMovedAside(good.substr(0, n), "truncated to " + std::to_string(n) + " bytes");
}

TEST_F(DamagedSaveTest, AnyFlippedBit) {
    // Skips the three bytes of the byte-order mark. A flip inside the mark leaves this part equal
    // to the good one, so the comparison below also needs i >= 3 to treat such a file as damaged.
    const auto goodBytes = Crypt::Base64Decode(good.substr(3));
    for (size_t i = 0; i < good.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string bytes = good;
            bytes[i] = static_cast<char>(bytes[i] ^ (1 << bit));
            const std::string what = "bit " + std::to_string(bit) + " of byte " + std::to_string(i);
            // A flip in the unused bits of the last Base64 character decodes to the same bytes,
            // as with any standard decoder: the same save.
            if (i >= 3 && Crypt::Base64Decode(bytes.substr(3)) == goodBytes) {
                WriteBytes(SaveFile(), bytes);
                SaveData::ResetInstance();
                EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 1234) << what;
                continue;
            }
            ExpectMovedAside(bytes, what);
        }
}

TEST_F(DamagedSaveTest, UnreadableContentOfEveryKind) {
    // A valid store, so the cases using it unchanged fail only because of the wrapping around it:
    // the wrong key, no encryption or a wrong file prefix.
    const std::string json = R"({"keys":["MYCOIN"],"values":["5"]})";
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"byte-order mark only", "\xEF\xBB\xBF"},
        {"wrong key", FileOf(json, "0000000000000000")},
        {"bad Base64", "\xEF\xBB\xBF@@@@not-base64\n"},
        {"Base64 of a partial block", "\xEF\xBB\xBF" + Crypt::Base64Encode("0123456789") + "\n"},
        {"plain JSON, not enciphered", "\xEF\xBB\xBF" + json + "\n"},
        {"non-UTF-8 file text", "\xFF\xFE" + Crypt::Encrypt(json)},
        {"non-UTF-8 plaintext", FileOf("{\"keys\":[\"A\"],\"values\":[\"\xC3\x28\"]}")},
        {"overlong UTF-8 in plaintext", FileOf("{\"keys\":[\"\xC0\xAF\"],\"values\":[\"1\"]}")},
        {"bad JSON", FileOf(R"({"keys":["MYCOIN"],"values":["5")")},
        {"JSON array", FileOf(R"(["MYCOIN","5"])")},
        {"keys missing", FileOf(R"({"values":["5"]})")},
        {"values not a list", FileOf(R"({"keys":["MYCOIN"],"values":"5"})")},
        {"value not a text", FileOf(R"({"keys":["MYCOIN"],"values":[5]})")},
        {"key not a text", FileOf(R"({"keys":[null],"values":["5"]})")},
        {"repeated key", FileOf(R"({"keys":["MYCOIN","SOUND","MYCOIN"],"values":["5","1","6"]})")},
    };
    for (const auto& c : cases)
        ExpectMovedAside(c.bytes, c.what);
}

TEST_F(DamagedSaveTest, DirectoryInPlaceOfTheFile) {
    // The name must be free before a directory can take it.
    std::filesystem::remove(SaveFile());
    std::filesystem::create_directory(SaveFile());
    SaveData::ResetInstance();
    EXPECT_TRUE(SaveData::Keys().empty());
    EXPECT_NE(log.find("damaged"), std::string::npos) << log;
    EXPECT_TRUE(SaveData::Save()); // the way is free again
}

TEST_F(DamagedSaveTest, TheGameGoesOnAndKeepsEveryDamagedCopy) {
    const std::string bad1 = good.substr(0, good.size() / 2);
    const std::string bad2 = FileOf("{broken");
    WriteBytes(SaveFile(), bad1);
    SaveData::SetInt("MYCOIN", 10); // first use: loads, moves the file aside
    ASSERT_TRUE(SaveData::Save());
    // Forces a read from disk, proving that the save made after the damage is itself loadable.
    SaveData::ResetInstance();
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 10);

    WriteBytes(SaveFile(), bad2); // damaged again within the same second
    SaveData::ResetInstance();
    EXPECT_TRUE(SaveData::Keys().empty());
    auto others = OtherFiles();
    // Both damaged files must survive under different names, even when a time in the name would be
    // the same.
    ASSERT_EQ(others.size(), 2u);
    std::vector<std::string> contents{ReadBytes(dir + others[0]), ReadBytes(dir + others[1])};
    // The order of the names does not tell which copy is which, so both sides are sorted and
    // compared by content.
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> expected{bad1, bad2};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
}

} // namespace
} // namespace rw
