/*
 * Stores rendered samples in one file per clip and gives them back as long as the file passes the
 * checks in Read; otherwise Get renders the clip and writes the file anew. Numbers and samples are
 * taken apart low byte first, so the format doesn't depend on the machine's byte order. Read and
 * Get must agree on the header: magic at 0, fingerprint at 8, count at 16, checksum at 24.
 */
#include "art/sound/SoundCache.h"

#include "platform/AtomicFile.h"
#include "platform/Log.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace rw::sound {

namespace {

constexpr char kMagic[8] = {'R', 'W', 'P', 'C', 'M', 0, 0, 1};
constexpr size_t kHeader = 32; // magic, fingerprint, sample count, checksum

uint64_t Checksum(const int16_t* s, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) {
        h = (h ^ uint16_t(s[i])) * 1099511628211ull;
    }
    return h;
}

void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

uint64_t GetU64(const std::string& in, size_t at) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(uint8_t(in[at + size_t(i)])) << (8 * i);
    return v;
}

// The samples of a file that holds this fingerprint's clip intact; false otherwise.
bool Read(const std::string& path, uint64_t fingerprint, std::vector<int16_t>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
    if (GetU64(bytes, 8) != fingerprint) return false;
    const uint64_t count = GetU64(bytes, 16);
    if (count == 0 || bytes.size() != kHeader + count * 2) return false;
    std::vector<int16_t> samples(count);
    // Bytes pass through uint8_t because char may be signed, and a negative low byte would
    // overwrite the high one.
    for (size_t i = 0; i < count; ++i)
        samples[i] = int16_t(uint16_t(uint8_t(bytes[kHeader + 2 * i])) |
                             uint16_t(uint8_t(bytes[kHeader + 2 * i + 1])) << 8);
    if (Checksum(samples.data(), samples.size()) != GetU64(bytes, 24)) return false;
    // The output is touched only after the checksum has passed, so a failed read leaves it as it
    // was.
    out = std::move(samples);
    return true;
}

} // namespace

SoundCache::SoundCache(std::string dir) : dir_(std::move(dir)) {}

std::string SoundCache::PathFor(const std::string& name) const {
    return (std::filesystem::path(dir_) / (name + ".pcm")).string();
}

std::vector<int16_t> SoundCache::Get(const std::string& name, uint64_t fingerprint,
                                     const std::function<std::vector<int16_t>()>& render) const {
    if (dir_.empty()) return render();
    const std::string path = PathFor(name);
    std::vector<int16_t> samples;
    if (Read(path, fingerprint, samples)) return samples;
    samples = render();
    // An empty result isn't stored, so the next call renders again.
    if (samples.empty()) return samples;
    std::string bytes(kMagic, sizeof kMagic);
    PutU64(bytes, fingerprint);
    PutU64(bytes, samples.size());
    PutU64(bytes, Checksum(samples.data(), samples.size()));
    // 100 samples make 32 + 200 = 232 bytes.
    bytes.resize(kHeader + samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        bytes[kHeader + 2 * i] = char(uint16_t(samples[i]) & 0xff);
        bytes[kHeader + 2 * i + 1] = char(uint16_t(samples[i]) >> 8);
    }
    // Storing is optional: a failure here or in the write below doesn't keep the samples from the
    // caller.
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    std::string error;
    if (!WriteFileAtomically(path, bytes, &error)) Log::WarnOnce("Sound cache: " + error);
    return samples;
}

} // namespace rw::sound
