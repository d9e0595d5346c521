#pragma once
#include "core/state/Singleton.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rw {

class AudioClip;
class AudioSource;

// Plays one looping music track and up to MaxSE overlapping sound effects, all by clip
// name. The mute switch is the music voice's mute flag: it silences the music and keeps new
// effects from starting. Survives scene changes, so music runs on until changed or stopped.
class AudioManager : public Singleton<AudioManager> {
public:
    // With the game's own clips, or with the given ones (tests).
    AudioManager();
    AudioManager(std::vector<std::shared_ptr<AudioClip>> bgm, std::vector<std::shared_ptr<AudioClip>> se);

    // Every clip; the dictionaries are built from these in the creation step.
    std::vector<std::shared_ptr<AudioClip>> BGMList;
    std::vector<std::shared_ptr<AudioClip>> SEList;
    int MaxSE = 10;

    // Clip names behind the request numbers ("" outside the tables).
    static std::string SeName(int no);
    static std::string BgmName(int no);
    // Requests by number; numbers outside the tables play nothing.
    void RequestSE(int no);
    void RequestBGM(int no);

    // Unknown names throw std::invalid_argument("<name> not found").
    void PlaySE(const std::string& seName);
    void StopSE();
    void PlayBGM(const std::string& bgmName);
    void StopBGM();
    void MuteSound(bool isMute);

    AudioSource* bgmSource = nullptr;
    const std::vector<AudioSource*>& seSources() const { return seSources_; }

    void Update() override;

protected:
    void SingletonAwake() override;

private:
    std::vector<AudioSource*> seSources_;
    std::map<std::string, std::shared_ptr<AudioClip>> bgmDict_, seDict_;
    bool reportedRender_ = false;
};

} // namespace rw
