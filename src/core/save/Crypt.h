#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rw {

// The save file cipher: AES-128-CBC with a fixed key and IV from the build settings, zero
// padding to whole blocks, Base64 text. Changing AesKey or AesIV makes older saves unreadable.
class Crypt {
public:
    static const std::string_view AesKey;
    static const std::string_view AesIV;
    static constexpr size_t kBlockSize = 16;

    // Zero-pads the UTF-8 bytes of text to a whole number of blocks (nothing is added when the
    // length already is one), enciphers them and returns the Base64 text.
    static std::string Encrypt(std::string_view text);
    // Base64-decodes (white space ignored) and deciphers every block. Nothing is stripped: the
    // result has the ciphertext's length and may end in padding zeros. Empty when the text is
    // not Base64 or not a whole number of blocks.
    static std::optional<std::string> Decrypt(std::string_view cryptText);

    // The same with an explicit 16-byte key and IV.
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::optional<std::string> Decrypt(std::string_view cryptText, std::string_view key,
                                              std::string_view iv);

    // Standard alphabet, "=" padding, no line breaks.
    static std::string Base64Encode(std::string_view bytes);
    // Rejects characters outside the alphabet, misplaced "=", a length that is not a multiple
    // of four and non-zero unused bits in the last character. Spaces, tabs, CR and LF are skipped.
    static std::optional<std::string> Base64Decode(std::string_view text);
};

} // namespace rw
