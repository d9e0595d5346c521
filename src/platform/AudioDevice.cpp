/*
 * Plays clips on SDL_mixer channels, or only keeps their time when no device is in use. Open
 * settles the mode once and later calls reuse it until Close. A channel number indexes both the
 * channel table here and the mixer's own channels, so the two must stay aligned. Converted clips
 * are cached as chunks by clip address, and each clip must be forgotten before that address can be
 * reused. Mixed output passes through a limiter in a callback that SDL runs on its audio thread.
 */
#include "platform/AudioDevice.h"

#include "platform/App.h"
#include "platform/AudioClip.h"
#include "platform/Device.h"
#include "platform/Limiter.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace rw {

namespace {

enum class Mode { Closed, Silent, Mixer };

struct ChannelState {
    bool used = false;
    bool loop = false;
    // PlayedSeconds reads start in mixer mode as well; length matters only to the silent driver.
    double start = 0.0, length = 0.0; // silent driver bookkeeping
    bool playing = false;
};

struct DeviceState {
    Mode mode = Mode::Closed;
    bool paused = false;
    std::vector<ChannelState> channels;
    // An entry may hold null after a failed load, so users of the map check the value too.
    std::unordered_map<const AudioClip*, Mix_Chunk*> chunks;
    Limiter limiter;
    int outChannels = 2;
};

// Never destroyed: voices and clips may still release channels during static destruction.
DeviceState& D() {
    static DeviceState* d = new DeviceState;
    return *d;
}

// Samples already in the device's layout are handed over as they are (the clip keeps
// owning them); anything else goes through a RIFF header so that the mixer converts it.
Mix_Chunk* MakeChunk(AudioClip& clip, bool* borrowed) {
    // Renders the clip here, or waits for the worker, when it is not ready yet.
    const auto& pcm = clip.Samples();
    uint32_t bytes = uint32_t(pcm.size() * sizeof(int16_t));
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    *borrowed = freq == clip.sampleRate() && format == AUDIO_S16SYS && channels == clip.channels();
    if (*borrowed) {
        // The chunk points straight into pcm, so the vector must not be resized or released while
        // the chunk exists. Freeing such a chunk leaves the samples alone.
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data())), bytes);
        if (!chunk) Log::Warn("Audio: clip " + clip.name() + " could not be loaded: " + Mix_GetError());
        return chunk;
    }
    uint16_t ch = uint16_t(clip.channels());
    // 44 header bytes come first, then the samples.
    std::vector<uint8_t> wav(44 + bytes);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 + bytes - 8.
    put32(4, 36 + bytes);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, ch);
    put32(24, uint32_t(clip.sampleRate()));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put32(28, uint32_t(clip.sampleRate() * 2 * ch));
    put16(32, uint16_t(2 * ch));
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, bytes);
    if (bytes) std::memcpy(&wav[44], pcm.data(), bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    // The 1 makes the mixer close rw. The chunk gets its own converted buffer, so wav may go when
    // this returns.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) Log::Warn("Audio: clip " + clip.name() + " could not be loaded: " + Mix_GetError());
    return chunk;
}

} // namespace

bool AudioDevice::Open() {
    DeviceState& d = D();
    // A silent result sticks as well: the device is not tried again until Close resets the mode.
    if (d.mode != Mode::Closed) return d.mode == Mode::Mixer;
    bool noAudio = App::current() && App::current()->options().noAudio;
    if (Device::IsHeadless() || noAudio) {
        d.mode = Mode::Silent;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warn(std::string("Audio: no usable device (") + SDL_GetError() + "), running silent");
        d.mode = Mode::Silent;
        return false;
    }
    Mix_AllocateChannels(16);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may have settled on another rate or layout than the one requested, so the real
    // values are read back.
    Mix_QuerySpec(&freq, &format, &channels);
    AudioClip::SetOutputChannels(channels);
    if (format == AUDIO_S16SYS && channels > 0) {
        // Voices are summed 6 dB down and made up by the limiter, so bursts never clip.
        d.limiter = Limiter(2.f, 0.94f, 0.2f, freq);
        // Set before the callback is installed, since the callback divides by it.
        d.outChannels = channels;
        Mix_MasterVolume(MIX_MAX_VOLUME / 2);
        Mix_SetPostMix(
            [](void*, Uint8* stream, int len) {
                DeviceState& s = D();
                // len counts bytes: 4096 bytes of 16-bit stereo are 4096 / 4 = 1024 frames.
                s.limiter.Process(reinterpret_cast<int16_t*>(stream), len / int(2 * s.outChannels),
                                  s.outChannels);
            },
            nullptr);
    }
    d.mode = Mode::Mixer;
    return true;
}

bool AudioDevice::IsSilent() {
    return !Open();
}

void AudioDevice::Close() {
    DeviceState& d = D();
    if (d.mode == Mode::Mixer) {
        // Voices and the callback stop before the chunks they read from are freed, and the chunks
        // go before the mixer closes.
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        for (auto& [clip, chunk] : d.chunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    d.chunks.clear();
    d.channels.clear();
    d.mode = Mode::Closed;
    d.paused = false;
}

int AudioDevice::AcquireChannel() {
    Open();
    DeviceState& d = D();
    // The lowest free slot is reused first, with its old state wiped, so the table grows only when
    // every channel is taken.
    for (size_t i = 0; i < d.channels.size(); ++i)
        if (!d.channels[i].used) {
            d.channels[i] = ChannelState{};
            d.channels[i].used = true;
            return int(i);
        }
    d.channels.push_back(ChannelState{});
    d.channels.back().used = true;
    int ch = int(d.channels.size()) - 1;
    // Passing -1 only asks for the current count. With 16 mixer channels, ch = 16 raises it to 24,
    // so growth comes in steps of 8.
    if (d.mode == Mode::Mixer && ch >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(ch + 8);
    return ch;
}

void AudioDevice::ReleaseChannel(int channel) {
    DeviceState& d = D();
    if (channel < 0 || channel >= int(d.channels.size())) return;
    Stop(channel);
    d.channels[size_t(channel)].used = false;
}

void AudioDevice::Play(int channel, AudioClip& clip, bool loop, float volume) {
    DeviceState& d = D();
    if (channel < 0 || channel >= int(d.channels.size())) return;
    ChannelState& c = d.channels[size_t(channel)];
    c.start = Now();
    c.loop = loop;
    c.playing = true;
    if (d.mode == Mode::Mixer) {
        // A reference into the map, so the chunk made below is cached for the next Play of this
        // clip.
        Mix_Chunk*& chunk = d.chunks[&clip];
        if (!chunk) {
            bool borrowed = false;
            chunk = MakeChunk(clip, &borrowed);
            if (!chunk) return; // logged; the next request tries again
            // A converted chunk has its own copy; a borrowed one still reads the clip's samples,
            // which must then stay.
            if (!borrowed) clip.ReleaseSamples();
        }
        // Set before playback starts, so the channel does not begin at the volume of its previous
        // voice.
        SetVolume(channel, volume);
        // -1 repeats without end; 0 plays once with no repeats.
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        return;
    }
    // A loop never ends, so its samples are not needed to keep time.
    c.length = loop ? 0.0 : clip.LengthSeconds();
}

void AudioDevice::Stop(int channel) {
    DeviceState& d = D();
    if (channel < 0 || channel >= int(d.channels.size())) return;
    if (d.mode == Mode::Mixer) Mix_HaltChannel(channel);
    d.channels[size_t(channel)].playing = false;
}

bool AudioDevice::Playing(int channel) {
    DeviceState& d = D();
    if (channel < 0 || channel >= int(d.channels.size())) return false;
    if (d.mode == Mode::Mixer) return Mix_Playing(channel) != 0;
    const ChannelState& c = d.channels[size_t(channel)];
    // A 2 s clip started at 10.0 is busy until just before 12.0. A loop is busy until stopped.
    return c.playing && (c.loop || Now() - c.start < c.length);
}

void AudioDevice::SetVolume(int channel, float volume) {
    if (D().mode != Mode::Mixer || channel < 0) return;
    float v = volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume);
    // Adding 0.5 rounds to the nearest step: 0.3 * 128 + 0.5 = 38.9 becomes 38.
    Mix_Volume(channel, int(v * MIX_MAX_VOLUME + 0.5f));
}

void AudioDevice::SetPaused(bool paused) {
    DeviceState& d = D();
    if (d.paused == paused) return;
    // Recorded in silent mode too, so IsPaused answers the same way there.
    d.paused = paused;
    if (d.mode != Mode::Mixer) return; // silent voices keep game time, which stops as well
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool AudioDevice::IsPaused() {
    return D().paused;
}

void AudioDevice::ForgetClip(const AudioClip* clip) {
    DeviceState& d = D();
    auto it = d.chunks.find(clip);
    // The usual way out for clips that were never played through the mixer.
    if (it == d.chunks.end()) return;
    if (it->second) Mix_FreeChunk(it->second); // halts the channels still playing it
    d.chunks.erase(it);
}

double AudioDevice::PlayedSeconds(int channel) {
    if (!Playing(channel)) return 0.0;
    return Now() - D().channels[size_t(channel)].start;
}

double AudioDevice::Now() {
    return Time::unscaledTime;
}

} // namespace rw
