/*
 * Finds sprites, animation sets, templates and JSON documents by path name. Registered providers
 * are tried by prefix, the longest first, while JSON is read from a content directory searched for
 * on disk. Lookups go through the caches in the one State object, which can hold failures as well,
 * so providers should be registered before the first lookup or the caches cleared afterwards.
 * Nothing here takes a lock, so use from several threads needs outside care.
 */
#include "platform/Resources.h"
#include "platform/GameObject.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

namespace rw {

namespace fs = std::filesystem;

namespace {

// Providers sorted longest prefix first; the first that answers wins.
template <class F> struct Registry {
    std::vector<std::pair<std::string, F>> list;
    // A prefix added twice replaces its earlier entry. Two different prefixes of equal length
    // cannot both match one path, so the sort by length settles the order fully.
    void Add(const std::string& prefix, F f) {
        for (auto& [p, g] : list)
            if (p == prefix) {
                g = std::move(f);
                return;
            }
        list.emplace_back(prefix, std::move(f));
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }
    // When g returns false the next shorter prefix is asked: a path under ui/icons/ goes to that
    // entry first, then to ui/. An empty prefix matches every path and comes last.
    template <class G> void Matching(const std::string& path, G&& g) const {
        for (auto& [p, f] : list)
            if (path.compare(0, p.size(), p) == 0 && g(f)) return;
    }
};

struct State {
    Registry<Resources::SpriteProvider> sprites;
    Registry<Resources::AnimationProvider> animations;
    Registry<Resources::TemplateBuilder> templates;
    std::unordered_map<std::string, Sprite> spriteCache;
    std::unordered_map<std::string, std::shared_ptr<AnimationSet>> animCache;
    std::unordered_map<std::string, std::unique_ptr<nlohmann::ordered_json>> jsonCache;
    std::string contentOverride;
    std::string contentDir; // resolved lazily
};
// Never deleted, so it stays usable while other static objects are destroyed at exit.
State& st() {
    static auto* s = new State();
    return *s;
}

// One shared sprite; HasSprite recognises a cached miss by its texture.
Sprite Placeholder() {
    static Sprite s = [] {
        Image img(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                img.at(x, y) = ((x / 8 + y / 8) % 2) ? Pixel{0, 0, 0, 255} : Pixel{255, 0, 255, 255};
        return Sprite::FromImage(std::move(img), 0.5f, 0.5f, 32.f); // one world unit wide
    }();
    return s;
}

// Resource paths are relative names inside content/; nothing may climb out of it.
bool SafeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    // Compares whole path parts, so a..b passes while a/../b is refused.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return path.find('\0') == std::string::npos;
}

std::string ExeDir() {
    std::string dir;
    if (char* b = SDL_GetBasePath()) {
        dir = b;
        SDL_free(b);
    }
    return dir;
}

bool IsDir(const std::string& d) {
    std::error_code ec;
    return !d.empty() && fs::is_directory(d, ec);
}

} // namespace

void Resources::AddSpriteProvider(const std::string& prefix, SpriteProvider p) {
    st().sprites.Add(prefix, std::move(p));
}
void Resources::AddAnimationProvider(const std::string& prefix, AnimationProvider p) {
    st().animations.Add(prefix, std::move(p));
}
void Resources::AddTemplate(const std::string& prefix, TemplateBuilder b) {
    st().templates.Add(prefix, std::move(b));
}

namespace {
std::optional<Sprite> FindSprite(const std::string& path) {
    std::optional<Sprite> found;
    st().sprites.Matching(path, [&](const Resources::SpriteProvider& p) {
        found = p(path);
        return found && found->valid();
    });
    // The last provider asked may have left an invalid sprite in found.
    if (found && !found->valid()) found.reset();
    return found;
}
} // namespace

// A miss is not cached here, so a later GetSprite still searches and logs its warning.
bool Resources::HasSprite(const std::string& path) {
    auto it = st().spriteCache.find(path);
    if (it != st().spriteCache.end()) return it->second.texture != Placeholder().texture;
    if (auto s = FindSprite(path)) {
        st().spriteCache.emplace(path, *s);
        return true;
    }
    return false;
}

Sprite Resources::GetSprite(const std::string& path) {
    auto it = st().spriteCache.find(path);
    if (it != st().spriteCache.end()) return it->second;
    Sprite s;
    if (auto found = FindSprite(path)) {
        s = *found;
    } else {
        Log::Warn("Resources: missing sprite '" + path + "', drawing a placeholder");
        s = Placeholder();
    }
    st().spriteCache.emplace(path, s);
    return s;
}

std::shared_ptr<AnimationSet> Resources::GetAnimation(const std::string& path) {
    auto it = st().animCache.find(path);
    if (it != st().animCache.end()) return it->second;
    std::shared_ptr<AnimationSet> set;
    st().animations.Matching(path, [&](const AnimationProvider& p) {
        set = p(path);
        return set != nullptr;
    });
    if (!set) Log::Warn("Resources: missing animation set '" + path + "'");
    // A null set is cached too, so the warning comes once and callers must expect null.
    st().animCache.emplace(path, set);
    return set;
}

bool Resources::HasTemplate(const std::string& path) {
    bool any = false;
    // The assignment yields true and ends the search. This shows only that a prefix matches; the
    // builder is not run and could still return null.
    st().templates.Matching(path, [&](const TemplateBuilder&) { return any = true; });
    return any;
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent, Vec2 localPosition) {
    GameObject* made = nullptr;
    Scene& scene = parent ? *parent->scene() : Scene::Current();
    st().templates.Matching(path, [&](const TemplateBuilder& b) {
        made = b(scene, path, parent);
        return made != nullptr;
    });
    if (!made) {
        Log::Warn("Resources: no template '" + path + "'");
        return nullptr;
    }
    // A builder may attach the object itself or leave that to this line. The position is written
    // last so it stands over whatever came before.
    if (parent && made->transform.parent() != parent) made->transform.SetParent(parent);
    made->transform.localPosition = localPosition;
    return made;
}

// The cache owns the document: the pointer holds while others load, as each sits in its own
// allocation, but dies with SetContentDir, ClearCaches or ClearAll.
const nlohmann::ordered_json* Resources::LoadJson(const std::string& path) {
    auto& cache = st().jsonCache;
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    auto& slot = cache[path]; // a failure is remembered too, so it logs once
    if (!SafeRelative(path)) {
        Log::Error("Resources: refused content path '" + path + "'");
        return nullptr;
    }
    std::string file = ContentDir() + path + ".json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warn("Resources: missing content '" + path + "' (" + file + ")");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto doc = ParseJsonBounded(ss.str());
    if (doc.is_discarded()) {
        Log::Error("Resources: cannot parse broken JSON (or nested deeper than " +
                   std::to_string(kMaxJsonDepth) + ") in " + file);
        return nullptr;
    }
    slot = std::make_unique<nlohmann::ordered_json>(std::move(doc));
    return slot.get();
}

bool Resources::ContentExists(const std::string& path) {
    if (!SafeRelative(path)) return false;
    std::error_code ec;
    return fs::is_regular_file(ContentDir() + path + ".json", ec);
}

// The first candidate that is a directory wins: the override, the environment, beside the
// executable's folder, inside it, then the built-in path. The result ends in a slash, as callers
// append to it directly.
std::string Resources::ContentDir() {
    State& s = st();
    if (!s.contentDir.empty()) return s.contentDir;
    std::vector<std::string> candidates;
    if (!s.contentOverride.empty()) candidates.push_back(s.contentOverride);
    if (const char* env = std::getenv("RW_CONTENT_DIR"); env && *env) candidates.push_back(env);
    std::string exe = ExeDir();
    if (!exe.empty()) {
        candidates.push_back(exe + "../content");
        candidates.push_back(exe + "content");
    }
#ifdef RW_SOURCE_CONTENT_DIR
    candidates.push_back(RW_SOURCE_CONTENT_DIR);
#endif
    for (const auto& c : candidates)
        if (IsDir(c)) {
            s.contentDir = c.back() == '/' ? c : c + "/";
            return s.contentDir;
        }
    Log::WarnOnce("Resources: no content directory found");
    // Not stored in contentDir, so the next call searches again.
    return "content/";
}

// Documents are cached by relative name, so those from the old directory must go; sprites and
// animation sets stay.
void Resources::SetContentDir(const std::string& dir) {
    st().contentOverride = dir;
    st().contentDir.clear();
    st().jsonCache.clear();
}

void Resources::ClearCaches() {
    st().spriteCache.clear();
    st().animCache.clear();
    st().jsonCache.clear();
}

// Drops the providers as well, so they must be registered again before sprites, animation sets or
// templates can be found.
void Resources::ClearAll() {
    ClearCaches();
    st().sprites.list.clear();
    st().animations.list.clear();
    st().templates.list.clear();
    st().contentOverride.clear();
    st().contentDir.clear();
}

} // namespace rw
