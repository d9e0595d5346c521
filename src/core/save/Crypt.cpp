/*
 * Turns save text into Base64 ciphertext and back. Encrypt pads with zeros, enciphers and then
 * encodes; Decrypt runs the same steps backwards but leaves the padding in place. Both directions
 * share RunCipher, which works on whole blocks only, so each caller has to settle the length
 * first. Malformed text gives an empty optional, while a key or IV of the wrong length or an
 * OpenSSL failure throws.
 */
#include "core/save/Crypt.h"

#include "BuildConfig.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace rw {

const std::string_view Crypt::AesKey = rw::build::kSaveKey;
const std::string_view Crypt::AesIV = rw::build::kSaveIv;

namespace {

// Lets unique_ptr free the OpenSSL context on every way out of RunCipher, including the throws.
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// Runs AES-128-CBC over whole blocks with OpenSSL's padding off (the caller pads).
std::string RunCipher(std::string_view in, std::string_view key, std::string_view iv, bool encrypt) {
    // OpenSSL takes bare pointers and reads 16 bytes from each, so a shorter view would be read
    // past its end.
    if (key.size() != 16 || iv.size() != 16)
        throw std::invalid_argument("save cipher key and IV must be 16 bytes");
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::runtime_error("EVP_CIPHER_CTX_new failed");
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("AES-128-CBC init failed");
    // With OpenSSL's own padding on, enciphering would add a further block and deciphering would
    // expect and strip one, which zero-padded text does not have.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // Without padding, whole blocks come out at the length they went in, so this buffer is large
    // enough.
    std::string out(in.size(), '\0');
    int len = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (!in.empty() && EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char*>(in.data()),
                                        static_cast<int>(in.size())) != 1)
        throw std::runtime_error("AES-128-CBC update failed");
    int tail = 0;
    // With padding off this adds no bytes, but it fails if a partial block was left over.
    if (EVP_CipherFinal_ex(ctx.get(), o + len, &tail) != 1)
        throw std::runtime_error("AES-128-CBC final failed");
    out.resize(static_cast<size_t>(len + tail));
    return out;
}

// Maps each byte value to its 6-bit Base64 value, built at compile time. Bytes outside the
// alphabet get -1, since 0 is the value of 'A'.
constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> t{};
    for (auto& x : t)
        x = -1;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return t;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSkippedSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string Crypt::Encrypt(std::string_view text) {
    return Encrypt(text, AesKey, AesIV);
}

std::optional<std::string> Crypt::Decrypt(std::string_view cryptText) {
    return Decrypt(cryptText, AesKey, AesIV);
}

std::string Crypt::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    std::string plain(text);
    // A text of 20 bytes leaves a rest of 4, so 12 zeros make it 32; empty text stays empty.
    if (size_t rest = plain.size() % kBlockSize) plain.append(kBlockSize - rest, '\0');
    return Base64Encode(RunCipher(plain, key, iv, true));
}

std::optional<std::string> Crypt::Decrypt(std::string_view cryptText, std::string_view key,
                                          std::string_view iv) {
    auto bytes = Base64Decode(cryptText);
    // The length is checked here so that damaged text is reported as an empty result instead of a
    // throw from RunCipher.
    if (!bytes || bytes->size() % kBlockSize != 0) return std::nullopt;
    return RunCipher(*bytes, key, iv, false);
}

std::string Crypt::Base64Encode(std::string_view bytes) {
    // Three bytes become four characters, rounded up: 32 bytes need 4 * 11 = 44. EVP_EncodeBlock
    // also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Collects four characters at a time into 24 bits and emits up to three bytes. "QUI=" holds 16,
// 20, 8 and one padding, so the bits are 0x414200 and the bytes 0x41 and 0x42 come out.
std::optional<std::string> Crypt::Base64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned quad[4];
    int filled = 0;     // characters of the current quad
    int padding = 0;    // "=" in the current quad
    bool ended = false; // a quad with "=" was complete: nothing but white space may follow
    for (char c : text) {
        if (IsSkippedSpace(c)) continue;
        if (ended) return std::nullopt;
        if (c == '=') {
            // A byte needs at least two characters, so "=" cannot come first or second in a quad.
            if (filled < 2) return std::nullopt;
            ++padding;
            quad[filled++] = 0;
        } else {
            // The cast matters because a plain char may be negative and would index before the
            // table.
            int v = kDecode[static_cast<unsigned char>(c)];
            if (v < 0 || padding > 0) return std::nullopt;
            quad[filled++] = static_cast<unsigned>(v);
        }
        if (filled < 4) continue;
        // Unused low bits of the last character are ignored, as standard decoders do.
        unsigned bits = quad[0] << 18 | quad[1] << 12 | quad[2] << 6 | quad[3];
        out.push_back(static_cast<char>(bits >> 16));
        if (padding < 2) out.push_back(static_cast<char>(bits >> 8 & 0xFF));
        if (padding < 1) out.push_back(static_cast<char>(bits & 0xFF));
        filled = 0;
        ended = padding > 0;
    }
    // Text that stops in the middle of a quad is rejected.
    if (filled != 0) return std::nullopt;
    return out;
}

} // namespace rw
