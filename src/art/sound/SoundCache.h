#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rw::sound {

// Rendered clips kept as files in a directory, so that a start needs no synthesis once every
// clip has been made. Each file carries the fingerprint of the clip's recipe and a checksum of
// its samples; a missing, damaged or outdated file is rendered afresh and rewritten.
class SoundCache {
public:
    explicit SoundCache(std::string dir); // "" keeps nothing: every Get renders
    // The clip's samples from its file, or from render (then stored) when the file does not hold
    // this fingerprint's clip intact. Safe to call from any thread for different names.
    std::vector<int16_t> Get(const std::string& name, uint64_t fingerprint,
                             const std::function<std::vector<int16_t>()>& render) const;
    std::string PathFor(const std::string& name) const;

private:
    std::string dir_;
};

} // namespace rw::sound
