#pragma once
#include <string>

namespace rw {

class AudioClip;

// The mixer behind every voice. Opened on first use: headless runs, --no-audio and a
// machine without a usable device get the silent driver, which plays nothing but keeps
// time, so voices still report when they are busy.
class AudioDevice {
public:
    static bool Open();     // true when sound is really heard
    static bool IsSilent(); // opens first when needed
    static void Close();    // stops every voice and releases the device

    // Voices are mixer channels, handed out once and recycled when a voice goes away.
    static int AcquireChannel();
    static void ReleaseChannel(int channel);

    // Starts the clip on the channel (the clip's samples must be ready). volume 0..1.
    static void Play(int channel, AudioClip& clip, bool loop, float volume);
    static void Stop(int channel);
    static bool Playing(int channel);
    // Seconds since the channel's clip was started (0 when idle); loops keep counting.
    static double PlayedSeconds(int channel);
    static void SetVolume(int channel, float volume);
    // Pauses or resumes every voice where it is (the window losing and regaining focus).
    static void SetPaused(bool paused);
    static bool IsPaused();
    // A clip going away releases the device's copy of it.
    static void ForgetClip(const AudioClip* clip);

    // Silent driver: the unscaled game time when the channel started and the clip length.
    static double Now();
};

} // namespace rw
