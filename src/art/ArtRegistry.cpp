/*
 * Connects the art factory to the engine. Resources calls ProvideSprite and ProvideAnimation for
 * the registered path prefixes, and these convert the factory's own picture and clip types into
 * engine sprites and animation sets. Icon data and map points come from one shared ArtContent
 * built on first use, so the map points must be stored before anything asks for a sprite.
 */
#include "art/ArtRegistry.h"
#include "art/ArtCatalog.h"
#include "art/Gallery.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/ui/UiBuilder.h"
#include <memory>

namespace rw {

namespace {

// Holding area for the points between RegisterArt and the first call of Content, which copies
// them. Later changes to this vector do not reach the pictures.
std::vector<Vec2>& MapPoints() {
    static std::vector<Vec2> points;
    return points;
}

const art::ArtContent& Content() {
    // Read once on first use: the icons follow the item and skill tables when they exist.
    static const art::ArtContent content = [] {
        art::ArtContent c = art::ArtContent::FromJson(Resources::LoadJson("master/Entity_ItemData"),
                                                      Resources::LoadJson("master/Entity_SkillData"),
                                                      Resources::LoadJson("master/Entity_LocalizeNameData"));
        c.mapPoints = MapPoints();
        return c;
    }();
    return content;
}

// FromImage takes only the image, pivot and scale, so the nine-slice borders are copied
// afterwards; without them a stretched window would distort its corners.
Sprite ToSprite(const art::Pic& p) {
    Sprite s = Sprite::FromImage(p.image, p.pivotX, p.pivotY, p.pixelsPerUnit);
    s.borderL = p.borderL, s.borderR = p.borderR, s.borderT = p.borderT, s.borderB = p.borderB;
    return s;
}

// Copies each clip frame by frame. Frame times stay in the same order as the frames, because the
// two lists are matched by index.
std::shared_ptr<AnimationSet> ToAnimationSet(const art::AnimDef& def) {
    auto set = std::make_shared<AnimationSet>();
    for (auto& c : def.clips) {
        AnimationClip clip;
        clip.name = c.name;
        clip.loop = c.loop;
        clip.frameTimes = c.frameTimes;
        for (auto& f : c.frames)
            clip.frames.push_back(ToSprite(f));
        for (auto& e : c.events) {
            AnimationEvent ev;
            ev.time = e.time;
            ev.method = e.method;
            ev.intParameter = e.intParameter;
            clip.events.push_back(ev);
        }
        set->clips.emplace(c.name, std::move(clip));
    }
    return set;
}

// An unknown path gives nullopt, or a null pointer in ProvideAnimation, and so reports that there
// is nothing to draw.
std::optional<Sprite> ProvideSprite(const std::string& path) {
    if (auto p = art::BuildSprite(path, Content())) return ToSprite(*p);
    return std::nullopt;
}

std::shared_ptr<AnimationSet> ProvideAnimation(const std::string& path) {
    if (auto a = art::BuildAnimation(path)) return ToAnimationSet(*a);
    return nullptr;
}

void FillSkin() {
    ui::Skin skin;
    // A picture the factory cannot make becomes a default Sprite, so a wrong path here raises no
    // error.
    auto get = [](const char* path) { return ProvideSprite(path).value_or(Sprite{}); };
    skin.window = get("UI/Window");
    skin.panel = get("UI/Panel");
    skin.button = get("UI/Button");
    skin.buttonPressed = get("UI/ButtonPressed");
    skin.buttonDisabled = get("UI/ButtonDisabled");
    skin.tabOn = get("UI/TabOn");
    skin.tabOff = get("UI/TabOff");
    skin.gaugeFrame = get("UI/GaugeFrame");
    skin.gaugeHp = get("UI/GaugeHp");
    skin.gaugeSp = get("UI/GaugeSp");
    skin.gaugeBoss = get("UI/GaugeBoss");
    skin.gaugeCooldown = get("UI/GaugeCooldown");
    skin.white = get("UI/White");
    // The skin is drawn at the reference resolution's pixel size: one canvas unit per pixel.
    skin.borderScale = 1.f;
    skin.textColor = Color{0.96f, 0.94f, 0.88f, 1.f};
    skin.buttonTextColor = Color{0.22f, 0.11f, 0.03f, 1.f};
    ui::Skin::Set(skin);
}

} // namespace

void RegisterArt(std::vector<Vec2> worldMapPoints) {
    // This has to come before FillSkin: its first ProvideSprite call builds Content, which reads
    // the master tables and fixes the map points for the rest of the run.
    MapPoints() = std::move(worldMapPoints);
    // Every picture is drawn on its first request and cached by Resources.
    for (const char* prefix :
         {"UI/", "ItemIcons/", "SkillIcons/", "Backgrounds/", "TownArt/", "WorldMap/", "Effects/"})
        Resources::AddSpriteProvider(prefix, ProvideSprite);
    Resources::AddAnimationProvider("Animations/", ProvideAnimation);
    FillSkin();
    // Returns 1 when no file was written and 0 otherwise.
    App::SetGalleryWriter([](const std::string& dir) {
        auto files = art::WriteGallery(dir, Content());
        return files.empty() ? 1 : 0;
    });
}

} // namespace rw
