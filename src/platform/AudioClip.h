#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rw {

// A sound known by asset name whose 16-bit mono samples are produced by a render function,
// either on the audio worker thread (Prepare) or on first use. The worker only ever hands
// finished samples over; game code never sees a lock.
class AudioClip {
public:
    using RenderFn = std::function<std::vector<int16_t>()>;
    AudioClip(std::string name, int sampleRate, RenderFn render);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }

    // Queues the render on the worker thread (no effect once queued or done). `urgent` moves
    // it ahead of the clips still waiting.
    void Prepare(bool urgent = false);
    bool ready() const;
    // The samples, interleaved for channels() channels; renders them here when nobody has
    // yet, waits when the worker is on it.
    const std::vector<int16_t>& Samples();
    int channels() const;
    double LengthSeconds(); // may render, like Samples
    // Frees the samples once the device holds its own copy; the length is kept.
    void ReleaseSamples();

    // Channel layout that renders produce from now on (the device's, so that a clip can be
    // handed to the mixer without converting it on the main thread). 1 or 2.
    static void SetOutputChannels(int channels);

    struct State;

private:
    std::string name_;
    int sampleRate_;
    std::shared_ptr<State> state_;
};

// Milliseconds the worker thread has spent rendering so far (start-up figures in the log).
double AudioRenderMilliseconds();

} // namespace rw
