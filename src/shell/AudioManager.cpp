/*
 * Turns sound requests into playing voices. A number from the game arrives through the handlers
 * that SingletonAwake installs on GameMasterManager, becomes a clip name in a table, then a clip
 * in a dictionary, and ends on an AudioSource. Music has a single voice, while effects share a
 * pool that grows on demand up to MaxSE. The music voice's mute flag is shared state: PlaySE reads
 * it too. SingletonAwake has to run before anything is played, because it creates the music voice
 * and fills the dictionaries.
 */
#include "shell/AudioManager.h"
#include "shell/SoundNo.h"

#include "art/sound/SoundClips.h"
#include "core/state/GameMasterManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <iterator>
#include <stdexcept>

namespace rw {

namespace {

// The position of a name is its request number, so 12 gives "lvup". Inserting a name in the middle
// shifts every later number away from its constant in SoundNo.h.
constexpr const char* kSeTable[] = {
    "tap1",       "tap2",       "tap3",        "tap4",    "cancel",      "gameresult", "gameover",
    "coinget",    "itemget",    "rareitemget", "itemuse", "recovery",    "lvup",       "slash1",
    "slash2",     "slash3",     "slash4",      "slash5",  "smallattack", "bigattack1", "bigattack2",
    "bigattack3", "bigattack4", "finish",      "fire1",   "fire2",       "thunder1",   "water1",
    "water2",     "wind1",      "wind2",       "ice1",    "ice2",        "poison",     "talk",
};
constexpr const char* kBgmTable[] = {"stagebgm1", "stagebgm2", "townbgm", "bossbgm1", "bossbgm2", "bossbgm3"};

// Compares only the sizes: two swapped names still compile and play the wrong sound.
static_assert(std::size(kSeTable) == SeNo::kCount && std::size(kBgmTable) == BgmNo::kCount,
              "shell/SoundNo.h names every request number");

constexpr float kMusicVolume = 0.7f;

// N comes from the array itself, so the bound follows the table. With 35 effects, -1 and 35 both
// give "", which the Request methods take as nothing to play.
template <size_t N> std::string Lookup(const char* const (&table)[N], int no) {
    return no >= 0 && no < int(N) ? table[no] : "";
}

void FillDict(std::map<std::string, std::shared_ptr<AudioClip>>& dict,
              const std::vector<std::shared_ptr<AudioClip>>& list) {
    for (const auto& clip : list)
        if (clip) dict.emplace(clip->name(), clip); // the first clip of a name wins
}

} // namespace

AudioManager::AudioManager() : AudioManager(sound::MusicClips(), sound::EffectClips()) {}

// Only stores the lists. The dictionaries are filled from them once, in SingletonAwake, so a clip
// added to a list later is not found by name.
AudioManager::AudioManager(std::vector<std::shared_ptr<AudioClip>> bgm,
                           std::vector<std::shared_ptr<AudioClip>> se)
    : BGMList(std::move(bgm)), SEList(std::move(se)) {}

std::string AudioManager::SeName(int no) {
    return Lookup(kSeTable, no);
}
std::string AudioManager::BgmName(int no) {
    return Lookup(kBgmTable, no);
}

void AudioManager::SingletonAwake() {
    // Something has to hear the game; the first manager brings the listener when no scene does.
    bool listening = false;
    // A disabled listener does not count, so a scene holding only disabled ones still gets one
    // here.
    for (auto* l : Scene::Current().FindObjectsOfType<AudioListener>())
        listening = listening || l->enabled();
    if (!listening) gameObject()->AddComponent<AudioListener>();

    bgmSource = gameObject()->AddComponent<AudioSource>();
    bgmSource->SetVolume(kMusicVolume);
    FillDict(bgmDict_, BGMList);
    FillDict(seDict_, SEList);

    // Effects first (they are short and wanted soonest), then the music, all off the main
    // thread. The silent driver needs no samples beyond the effects' lengths.
    if (!AudioDevice::IsSilent()) {
        for (const auto& c : SEList)
            c->Prepare();
        for (const auto& c : BGMList)
            c->Prepare();
    } else {
        // Nothing was prepared, so Update must neither wait for the clips nor report a render
        // time.
        reportedRender_ = true;
    }

    // The handlers look the manager up on each call instead of capturing this, so a request made
    // while there is none is ignored.
    GameMasterManager::SetSoundHandlers(
        [](int no) {
            if (auto* a = Instance()) a->RequestSE(no);
        },
        [](int no) {
            if (auto* a = Instance()) a->RequestBGM(no);
        });
}

// A number outside the table is ignored, but a table name without a loaded clip still makes PlaySE
// throw.
void AudioManager::RequestSE(int no) {
    std::string name = SeName(no);
    if (!name.empty()) PlaySE(name);
}

void AudioManager::RequestBGM(int no) {
    std::string name = BgmName(no);
    if (!name.empty()) PlayBGM(name);
}

// Takes the first idle voice, or adds one while the pool is below MaxSE. With the default of 10,
// an eleventh overlapping effect is not heard. The name is looked up first, so an unknown one
// throws even when muted or when all voices are busy.
void AudioManager::PlaySE(const std::string& seName) {
    auto it = seDict_.find(seName);
    if (it == seDict_.end()) throw std::invalid_argument(seName + " not found");
    AudioSource* voice = nullptr;
    for (AudioSource* s : seSources_)
        if (!s->isPlaying()) {
            voice = s;
            break;
        }
    if (!voice) {
        if (int(seSources_.size()) >= MaxSE) return; // every voice busy: the newest request is dropped
        voice = gameObject()->AddComponent<AudioSource>();
        seSources_.push_back(voice);
    }
    voice->SetClip(it->second);
    voice->loop = false;
    // Checked only after the voice has its clip: a muted request may still enlarge the pool, but
    // its voice stays idle and can be taken by the next request.
    if (bgmSource->mute()) return;
    voice->Play();
}

// The voices stay in the pool for later effects.
void AudioManager::StopSE() {
    for (AudioSource* s : seSources_)
        s->Stop();
}

void AudioManager::PlayBGM(const std::string& bgmName) {
    auto it = bgmDict_.find(bgmName);
    if (it == bgmDict_.end()) throw std::invalid_argument(bgmName + " not found");
    // Compares the clip, not whether it is playing, so this test relies on StopBGM clearing the
    // clip.
    if (bgmSource->clip() == it->second) return; // the track runs on without restarting
    bgmSource->Stop();
    bgmSource->SetClip(it->second);
    bgmSource->loop = true;
    bgmSource->Play(); // even while muted: it is heard once the mute is lifted
}

void AudioManager::StopBGM() {
    bgmSource->Stop();
    // Without this, asking for the same track again would return early in PlayBGM and leave
    // silence.
    bgmSource->SetClip(nullptr);
}

// PlaySE reads this flag before starting a voice. Effects that are already sounding are not
// touched and play to their end.
void AudioManager::MuteSound(bool isMute) {
    bgmSource->SetMute(isMute);
}

// Polls each frame until every clip of both lists is ready, logs once, and from then on returns at
// the first line.
void AudioManager::Update() {
    if (reportedRender_) return;
    for (const auto* list : {&SEList, &BGMList})
        for (const auto& c : *list)
            if (!c->ready()) return;
    reportedRender_ = true;
    Log::Info("Audio: " + std::to_string(SEList.size()) + " effects and " + std::to_string(BGMList.size()) +
              " music tracks synthesised in " + std::to_string(int(AudioRenderMilliseconds())) +
              " ms on the audio worker");
}

} // namespace rw
