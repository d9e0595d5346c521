/*
 * Pins down the text store behind SaveData, from single values to the bytes on disk. Every value
 * is kept as text under an ordered key, and records and lists become JSON text first. Save turns
 * the entries into one JSON object with parallel lists of keys and values, encrypts it and
 * replaces the file. ResetInstance stands for a new run: the next access loads from disk, so a
 * test that plants a file does so before the first access or resets afterwards.
 */
#include "core/save/CollectionData.h"
#include "core/save/Crypt.h"
#include "core/save/ItemData.h"
#include "core/save/QuestData.h"
#include "core/save/SaveData.h"
#include "save_test_support.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace rw {
namespace {

using test::SaveDirTest;
using StoreTest = SaveDirTest;

TEST_F(StoreTest, IntegersReadTheirDefaultOnlyWhenAbsent) {
    EXPECT_EQ(SaveData::GetInt("X", 5), 5);
    // A stored 0 is a present value and must not bring back the fallback 5.
    SaveData::SetInt("X", 0);
    EXPECT_EQ(SaveData::GetInt("X", 5), 0);
    SaveData::SetInt("X", -12);
    // Integers are held as decimal text, so GetString can read what SetInt wrote.
    EXPECT_EQ(SaveData::GetString("X", ""), "-12");
}

TEST_F(StoreTest, IntegerTextThatDoesNotParseReadsZero) {
    // The whole text has to be one int. A sign and surrounding blanks are accepted, while a
    // fraction, trailing letters, empty text or a number beyond the int range reads as 0. The
    // lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"42", 42},
                 {"-7", -7},
                 {"+3", 3},
                 {" 8 ", 8},
                 {"abc", 0},
                 {"1.5", 0},
                 {"", 0},
                 {"12abc", 0},
                 {"99999999999", 0},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1}};
    // The fallback 77 is the value of no row, so seeing it would mean that unreadable text was
    // treated as an absent key.
    for (const auto& c : cases) {
        SaveData::SetString("N", c.text);
        EXPECT_EQ(SaveData::GetInt("N", 77), c.value) << '"' << c.text << '"';
    }
}

TEST_F(StoreTest, EmptyKeyFailsEveryOperationButContainsKey) {
    // One known entry as a witness: after each refused call the key list must still be exactly
    // this.
    SaveData::SetInt("KEEP", 1);
    std::vector<std::pair<const char*, std::function<void()>>> ops = {
        {"SetInt", [] { SaveData::SetInt("", 1); }},
        {"GetInt", [] { SaveData::GetInt("", 1); }},
        {"SetString", [] { SaveData::SetString("", "v"); }},
        {"GetString", [] { SaveData::GetString("", "v"); }},
        {"SetClass", [] { SaveData::SetClass("", QuestData{}); }},
        {"GetClass", [] { SaveData::GetClass("", QuestData{}); }},
        {"SetList", [] { SaveData::SetList("", std::vector<ItemData>{}); }},
        {"GetList", [] { SaveData::GetList("", std::vector<ItemData>{}); }},
        {"Remove", [] { SaveData::Remove(""); }},
    };
    for (const auto& [name, op] : ops) {
        try {
            op();
            // Reached only if the call returned without throwing. An exception of another type
            // passes the handler below and fails the test through the framework.
            ADD_FAILURE() << name << " accepted an empty key";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "invalid key!!") << name;
        }
        EXPECT_EQ(SaveData::Keys(), std::vector<std::string>{"KEEP"}) << name;
    }
    // A question about the empty key is answered with false instead of an exception.
    EXPECT_FALSE(SaveData::ContainsKey(""));
}

TEST_F(StoreTest, KeysKeepTheOrderOfFirstAddition) {
    SaveData::SetInt("B", 1);
    SaveData::SetInt("A", 2);
    SaveData::SetInt("C", 3);
    SaveData::SetInt("B", 4); // replaced in place
    EXPECT_EQ(SaveData::Keys(), (std::vector<std::string>{"B", "A", "C"}));
    SaveData::Remove("A");
    // Removing a key that is not there neither throws nor changes the order of the others.
    SaveData::Remove("ABSENT");
    SaveData::SetInt("A", 5); // appended again
    EXPECT_EQ(SaveData::Keys(), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(SaveData::GetInt("B", 0), 4);
    SaveData::Clear();
    EXPECT_TRUE(SaveData::Keys().empty());
}

TEST_F(StoreTest, AbsentRecordGivesBackTheDefaultObjectItself) {
    CollectionData book;
    book.monsterList = {4, 5, 6};
    // Taken before the move. A vector that is moved keeps its heap buffer, so the same address
    // afterwards rules out a copy.
    const int* buffer = book.monsterList.data();
    CollectionData got = SaveData::GetClass("MYCOLLECTION", std::move(book));
    EXPECT_EQ(got.monsterList.data(), buffer); // moved through, not copied or rebuilt
    got.monsterList.push_back(7);              // the caller's own copy: the store is untouched
    // Reading with a default does not store that default.
    EXPECT_FALSE(SaveData::ContainsKey("MYCOLLECTION"));

    std::vector<ItemData> items(3);
    const ItemData* first = items.data();
    auto list = SaveData::GetList("MYINVENTORY", std::move(items));
    EXPECT_EQ(list.data(), first);

    // A stored value gives a new record each time; changing one does not change the store.
    SaveData::SetClass("QUESTDATA", QuestData{3, 5, 2});
    auto q = SaveData::GetClass("QUESTDATA", QuestData{});
    q.questNo = 0;
    EXPECT_EQ(q.questWave, 5);
    EXPECT_EQ(SaveData::GetClass("QUESTDATA", QuestData{}), (QuestData{3, 5, 2}));
}

TEST_F(StoreTest, RecordsAreCompactJsonInDeclarationOrder) {
    SaveData::SetClass("QUESTDATA", QuestData{});
    // The exact text is compared, so a renamed member, a changed order or an added blank fails
    // here.
    EXPECT_EQ(SaveData::GetString("QUESTDATA", ""), R"({"questNo":0,"questWave":2,"questBossNo":1})");
    ItemData item;
    item.itemId = 7;
    item.exOption1 = 12;
    // A list is stored inside an object, under the member "target", and not as a bare array.
    SaveData::SetList("MYINVENTORY", std::vector<ItemData>{item});
    EXPECT_EQ(SaveData::GetString("MYINVENTORY", ""),
              R"({"target":[{"itemId":7,"itemRareLv":1,"itemType":1,"equipNo":9,"lockType":0,)"
              R"("exOption1":12,"exOption2":0,"exOption3":0,"exOption4":0}]})");
    SaveData::SetClass("MYCOLLECTION", CollectionData{{3, 1}, {}});
    // An empty list is written as [] and not left out.
    EXPECT_EQ(SaveData::GetString("MYCOLLECTION", ""), R"({"monsterList":[3,1],"itemList":[]})");
}

TEST_F(StoreTest, UnreadableRecordTextGivesTheDefault) {
    // Plain text, an array, a number and a cut-off object: none of them is a readable JSON object,
    // so the caller's default comes back whole.
    for (const char* text : {"not json", "[1,2]", "42", "{\"questNo\":"}) {
        SaveData::SetString("R", text);
        EXPECT_EQ(SaveData::GetClass("R", QuestData{1, 4, 3}), (QuestData{1, 4, 3})) << text;
        // The default has two items, so a size of 2 shows that it was returned and not an empty
        // list.
        EXPECT_EQ(SaveData::GetList("R", std::vector<ItemData>(2)).size(), 2u) << text;
    }
    // An object whose list member has the wrong shape is a record with that member initial.
    SaveData::SetString("R", R"({"target":[1,2]})");
    EXPECT_TRUE(SaveData::GetList("R", std::vector<ItemData>(2)).empty());
    // Read as a QuestData, the same text is a valid object without any known member. That gives
    // the initial {0, 2, 1} and not the default {1, 4, 3} passed in.
    EXPECT_EQ(SaveData::GetClass("R", QuestData{1, 4, 3}), QuestData{});
}

TEST_F(StoreTest, SaveThenFreshLoadReproducesEveryEntryInOrder) {
    SaveData::SetInt("MYCOIN", 49800);
    // Quotes, a backslash and a line feed need escaping in JSON, and the Japanese characters take
    // several bytes each in UTF-8.
    SaveData::SetString("TEXT", "quotes \" backslash \\ 日本語 \n line");
    SaveData::SetClass("QUESTDATA", QuestData{4, 6, 3});
    ItemData a, b;
    a.itemId = 3, a.exOption1 = 27, a.exOption2 = 30, a.equipNo = 2, a.itemType = 2;
    b.itemId = 99, b.itemRareLv = 7, b.lockType = 1;
    SaveData::SetList("MYINVENTORY", std::vector<ItemData>{a, b});
    // Added last although it would sort first, so entries written in sorted order would not match.
    SaveData::SetInt("AAA", 1);
    const auto before = SaveData::Instance().Entries();
    ASSERT_TRUE(SaveData::Save());

    SaveData::ResetInstance(); // a new run
    EXPECT_EQ(SaveData::Instance().Entries(), before);
    EXPECT_EQ(SaveData::GetList("MYINVENTORY", std::vector<ItemData>{}), (std::vector<ItemData>{a, b}));
    EXPECT_TRUE(log.empty()) << log;
}

TEST_F(StoreTest, FileIsBomBase64AndOneLineBreak) {
    SaveData::SetInt("SOUND", 1);
    SaveData::SetClass("QUESTDATA", QuestData{});
    ASSERT_TRUE(SaveData::Save());
    const std::string bytes = ReadBytes(SaveFile());
    // Makes sure that the subtraction of 4 below cannot wrap around.
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.back(), '\n');
    // Cuts off the three bytes of the byte-order mark and the final line feed. What remains must
    // be one unbroken run of Base64 characters.
    const std::string body = bytes.substr(3, bytes.size() - 4);
    EXPECT_EQ(body.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    auto plain = Crypt::Decrypt(body);
    ASSERT_TRUE(plain.has_value());
    const std::string json = R"({"keys":["SOUND","QUESTDATA"],"values":["1",)"
                             R"("{\"questNo\":0,\"questWave\":2,\"questBossNo\":1}"]})";
    // The plain text is filled up to a multiple of 16 bytes. This JSON has 97 bytes, so (97 + 15)
    // / 16 * 16 = 112, and the last 15 bytes must be zero.
    EXPECT_EQ(plain->size(), (json.size() + 15) / 16 * 16);
    EXPECT_EQ(plain->substr(0, json.size()), json);
    EXPECT_EQ(plain->find_first_not_of('\0', json.size()), std::string::npos);
}

TEST_F(StoreTest, ReadsFilesOfOtherWriters) {
    // No byte-order mark, \u escapes instead of UTF-8, no final line break.
    WriteBytes(SaveFile(), Crypt::Encrypt(R"({"keys":["NAME","N"],"values":["\u65e5\u672c","3"]})"));
    // The store is first read here, after the file was planted, and so loads it.
    EXPECT_EQ(SaveData::GetString("NAME", ""), "日本");
    EXPECT_EQ(SaveData::GetInt("N", 0), 3);
}

TEST_F(StoreTest, ExtraEntriesOfTheLongerListAreDropped) {
    struct Case {
        const char* json;
        std::vector<std::string> keys;
    } cases[] = {
        {R"({"keys":["A","B","C"],"values":["1","2"]})", {"A", "B"}},
        {R"({"keys":["A"],"values":["1","2","3"]})", {"A"}},
        {R"({"keys":[],"values":["1"]})", {}},
    };
    for (const auto& c : cases) {
        WriteBytes(SaveFile(), "\xEF\xBB\xBF" + Crypt::Encrypt(c.json) + "\n");
        // Needed from the second round on, when the store loaded from the previous file would
        // still be in memory.
        SaveData::ResetInstance();
        EXPECT_EQ(SaveData::Keys(), c.keys) << c.json;
        // Pairs are matched from the front, so A keeps the value 1 in the first two cases. The
        // last case has no key left and gives the fallback 9.
        EXPECT_EQ(SaveData::GetInt("A", 9), c.keys.empty() ? 9 : 1);
        EXPECT_TRUE(OtherFiles().empty()) << c.json;
    }
}

TEST_F(StoreTest, LoadReplacesTheStoreWithTheFile) {
    SaveData::SetInt("SAVED", 1);
    ASSERT_TRUE(SaveData::Save());
    SaveData::SetInt("UNSAVED", 2);
    // Loading replaces the entries instead of merging them, so UNSAVED disappears.
    SaveData::Load();
    EXPECT_EQ(SaveData::Keys(), std::vector<std::string>{"SAVED"});
}

TEST_F(StoreTest, NoFileMeansAnEmptyStoreAndTheFirstSaveCreatesIt) {
    EXPECT_TRUE(SaveData::Keys().empty());
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    // A store without entries still writes a file.
    ASSERT_TRUE(SaveData::Save());
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(OtherFiles().empty()); // no temporary left behind
}

// The new file replaces the old one by rename: a reader that opened the old file still reads
// the complete previous save, which an in-place rewrite would have destroyed. (An open file
// rather than a hard link, which the browser's file system lacks.)
TEST_F(StoreTest, SaveReplacesTheFileInsteadOfRewritingIt) {
    SaveData::SetInt("MYCOIN", 100);
    ASSERT_TRUE(SaveData::Save());
    const std::string old = ReadBytes(SaveFile());
    // Opened before the second save and read after it; the check depends on that order.
    std::ifstream reader(SaveFile(), std::ios::binary);
    ASSERT_TRUE(reader);
    SaveData::SetInt("MYCOIN", 200);
    ASSERT_TRUE(SaveData::Save());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), old);
    EXPECT_NE(ReadBytes(SaveFile()), old);
}

TEST_F(StoreTest, FailedWriteKeepsThePreviousSave) {
    SaveData::SetInt("MYCOIN", 100);
    ASSERT_TRUE(SaveData::Save());
    const std::string old = ReadBytes(SaveFile());
    std::filesystem::create_directory(SaveFile() + ".tmp"); // the temporary cannot be created
    SaveData::SetInt("MYCOIN", 200);
    EXPECT_FALSE(SaveData::Save());
    EXPECT_EQ(ReadBytes(SaveFile()), old);
    EXPECT_NE(log.find("Save failed"), std::string::npos) << log;
    // The 200 was set in memory only. After the reset the value comes from the untouched file,
    // which holds 100.
    SaveData::ResetInstance();
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 100);
}

} // namespace
} // namespace rw
