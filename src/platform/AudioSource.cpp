/*
 * Drives one mixer channel, held from construction to destruction. Play starts a ready clip at
 * once; otherwise it queues an urgent render and sets pending_, and Update starts playback on a
 * later frame once the samples exist.
 */
#include "platform/AudioSource.h"

#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"

namespace rw {

AudioSource::AudioSource() : channel_(AudioDevice::AcquireChannel()) {}

AudioSource::~AudioSource() {
    AudioDevice::ReleaseChannel(channel_);
}

void AudioSource::Play() {
    // Play restarts: an earlier wait or sound on this channel ends first, even when no clip is
    // set.
    pending_ = false;
    AudioDevice::Stop(channel_);
    if (!clip_) return;
    // The silent driver only needs the length, which it can always compute.
    if (clip_->ready() || AudioDevice::IsSilent())
        StartNow();
    else {
        clip_->Prepare(true);
        pending_ = true;
    }
}

void AudioSource::StartNow() {
    pending_ = false;
    AudioDevice::Play(channel_, *clip_, loop, mute_ ? 0.f : volume_);
}

void AudioSource::Stop() {
    pending_ = false;
    AudioDevice::Stop(channel_);
}

bool AudioSource::isPlaying() const {
    return pending_ || AudioDevice::Playing(channel_);
}

double AudioSource::time() const {
    return pending_ ? 0.0 : AudioDevice::PlayedSeconds(channel_);
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    AudioDevice::SetVolume(channel_, mute_ ? 0.f : volume_);
}

void AudioSource::SetVolume(float v) {
    volume_ = v;
    // While muted, the new volume is only remembered, and unmuting applies it.
    AudioDevice::SetVolume(channel_, mute_ ? 0.f : volume_);
}

void AudioSource::Update() {
    if (pending_ && clip_ && clip_->ready()) StartNow();
}

} // namespace rw
