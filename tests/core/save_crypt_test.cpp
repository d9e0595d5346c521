#include "core/save/Crypt.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

// Reference ciphertexts made with `openssl enc -aes-128-cbc -nopad` of the zero-padded bytes.
TEST(CryptTest, MatchesReferenceCiphertexts) {
    struct Case {
        std::string_view plain, base64;
    } cases[] = {
        {"0123456789abcdef0123456789abcdef", "ZXXPazdHnZIVM3/5dn/nhjdvFbPzn0SC7SKHNkLHgxQ="},
        {"Runeward save cipher, 33 bytes!!!",
         "Wgr2LkmaMuyz6McOB2aSQ3DJlkBQSFe2w6Eb7Wjsfly21bSTUb3KMBzbx2a3re2y"},
        {R"({"keys":[],"values":[]})", "sUcPBVolYqT2gUISkYh/j+82uDD7w+0Q4Iqz0IijnEs="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Crypt::Encrypt(c.plain, kKey, kIv), c.base64) << c.plain;
        auto back = Crypt::Decrypt(c.base64, kKey, kIv);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->substr(0, c.plain.size()), c.plain);
    }
}

TEST(CryptTest, ZeroPadsToWholeBlocksOnly) {
    struct Case {
        size_t plain, cipher;
    } cases[] = {{0, 0}, {1, 16}, {15, 16}, {16, 16}, {17, 32}, {32, 32}, {33, 48}, {48, 48}, {49, 64}};
    for (const auto& c : cases) {
        std::string plain(c.plain, 'x');
        auto bytes = Crypt::Base64Decode(Crypt::Encrypt(plain));
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(bytes->size(), c.cipher) << "plaintext of " << c.plain << " bytes";
        // Decrypt strips nothing: the padding zeros come back.
        auto back = Crypt::Decrypt(Crypt::Encrypt(plain));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, plain + std::string(c.cipher - c.plain, '\0'));
    }
}

TEST(CryptTest, BuildKeyIsTheDefault) {
    EXPECT_EQ(Crypt::AesKey.size(), 16u);
    EXPECT_EQ(Crypt::AesIV.size(), 16u);
    EXPECT_EQ(Crypt::Encrypt("same text"), Crypt::Encrypt("same text", Crypt::AesKey, Crypt::AesIV));
    EXPECT_NE(Crypt::Encrypt("same text"), Crypt::Encrypt("same text", kKey, kIv));
}

TEST(CryptTest, RejectsTextThatIsNotWholeBlocks) {
    EXPECT_FALSE(Crypt::Decrypt("Zm9v").has_value()); // 3 bytes
    EXPECT_FALSE(Crypt::Decrypt("not base64!").has_value());
    EXPECT_TRUE(Crypt::Decrypt("").has_value()); // zero blocks
}

TEST(Base64Test, EncodesTheStandardVectors) {
    struct Case {
        std::string_view bytes, text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xff\xfe\xfd", "//79"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Crypt::Base64Encode(c.bytes), c.text);
        auto back = Crypt::Base64Decode(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(*back, c.bytes);
    }
}

TEST(Base64Test, SkipsLineBreaksAndSpaces) {
    EXPECT_EQ(Crypt::Base64Decode("Zm9v\n"), "foo");
    EXPECT_EQ(Crypt::Base64Decode(" Zm 9v\r\nYg==\n"), "foob");
}

// Standard decoders ignore the unused low bits of the last character; so does the save.
TEST(Base64Test, IgnoresUnusedTrailingBits) {
    const std::pair<const char*, const char*> cases[] = {
        {"Zh==", "f"},  // 4 unused bits, all set
        {"Zm9=", "fo"}, // 2 unused bits, all set
        {"Zm+=", "fo"}, // the low bits alone differ from "Zm8="
        {"Zg==", "f"},  // canonical form still decodes
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(Crypt::Base64Decode(text), std::optional<std::string>(bytes)) << text;
}

TEST(Base64Test, RejectsMalformedText) {
    const char* bad[] = {
        "Zm9",              // not a multiple of four
        "Zg=",              // short padding
        "Z===",             // too much padding
        "Zm9v=",            // padding after a full quad
        "Zg==Zg==",         // data after padding
        "Zm9v!!!!",         // outside the alphabet
        "Zm-v",             // URL-safe alphabet is not accepted
        "\xEF\xBB\xBFZm9v", // a byte-order mark is the file's, not Base64's
        "Zm9v\v",           // only space, tab, CR and LF are skipped
    };
    for (const char* t : bad)
        EXPECT_FALSE(Crypt::Base64Decode(t).has_value()) << t;
}

} // namespace
} // namespace rw
