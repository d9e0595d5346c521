/*
 * Renders the game's animations and sprites into PNG sheets for looking over by eye. WriteGallery
 * builds each picture, arranges it through AnimationSheet, Grid or direct blits, and hands the
 * canvas to Save. Save appends the path to a shared list on success, and that list is the return
 * value, so a sheet that fails to save is missing from it while the rest still get written. The
 * directory must exist before the first Save, which is why it is created up front.
 */
#include "art/Gallery.h"
#include "art/EnemyArt.h"
#include "art/PeopleArt.h"
#include "art/PixelFont.h"
#include "art/PlaceArt.h"
#include "platform/Log.h"
#include <algorithm>
#include <filesystem>

namespace rw::art {

namespace {

void Label(Canvas& c, int x, int y, const std::string& text) {
    PixelText(c, x, y, text, 2, Rgb(0xffffff), Rgb(0xd0d0e0), Rgb(0x101018));
}

// Lays pictures out left to right in rows of `perRow`, each in a cell of the given size.
Canvas Grid(const std::vector<std::pair<std::string, Pic>>& items, int cellW, int cellH, int perRow,
            Pixel bg) {
    // Rounds up: 23 items at 10 per row give (23 + 9) / 10 = 3 rows. An empty list gives 0, which
    // the max below turns into one blank row. perRow must be above zero. The extra 20 pixels per
    // row hold the caption.
    int rows = int((items.size() + perRow - 1) / perRow);
    Canvas s(cellW * perRow, std::max(1, rows) * (cellH + 20));
    s.Clear(bg);
    for (size_t i = 0; i < items.size(); ++i) {
        int cx = int(i % perRow) * cellW, cy = int(i / perRow) * (cellH + 20);
        Canvas pic(items[i].second.image);
        // Centred across the cell, so a picture wider than cellW spills over both sides. One
        // taller than cellH starts right under the caption and runs down past the cell.
        s.Blit(pic, cx + (cellW - pic.width()) / 2, cy + 18 + std::max(0, (cellH - pic.height()) / 2));
        Label(s, cx + 4, cy + 2, items[i].first);
    }
    return s;
}

// Halves a 2x picture back to logical pixels (to set it against the 1x backgrounds).
Canvas Half(const Canvas& c) {
    // Integer division drops the last column or row of an odd size: 5 wide becomes 2. Each result
    // pixel is the top left one of its 2x2 block, unblended, so edges stay hard.
    Canvas h(c.width() / 2, c.height() / 2);
    for (int y = 0; y < h.height(); ++y)
        for (int x = 0; x < h.width(); ++x)
            h.Put(x, y, c.Get(x * 2, y * 2));
    return h;
}

// Callers here ignore the result; the path list is what records success.
bool Save(const Canvas& c, const std::string& dir, const std::string& name, std::vector<std::string>& out) {
    std::string path = dir + "/" + name;
    if (!c.image().SavePng(path)) return false;
    out.push_back(path);
    return true;
}

} // namespace

// Draws one row per clip and one column per frame, with the columns set by the longest clip and
// shorter clips leaving their remaining cells blank. Frames are aligned by pivot on a common
// baseline, so a jump or lunge shows as a real shift between cells.
Canvas AnimationSheet(const AnimDef& anim, int cell, Pixel background) {
    // Starting at 1 keeps one cell of width even when no clip has frames.
    size_t cols = 1;
    for (auto& c : anim.clips)
        cols = std::max(cols, c.frames.size());
    int labelW = 200;
    Canvas s(labelW + int(cols) * cell, int(anim.clips.size()) * cell);
    s.Clear(background);
    for (size_t r = 0; r < anim.clips.size(); ++r) {
        auto& clip = anim.clips[r];
        int y0 = int(r) * cell;
        Label(s, 6, y0 + 6, clip.name);
        // Marks under the label: one tick per hit event, a bar for the end event.
        int hits = 0;
        // Events with these three method names each earn a tick; others leave no mark.
        for (auto& e : clip.events)
            if (e.method == "SkillAttack" || e.method == "NormalPlayerAttack" ||
                e.method == "NotificationAttack")
                ++hits;
        for (int h = 0; h < hits; ++h)
            s.FillRect(8 + h * 8, y0 + 30, 5, 5, Rgb(0xff5040));
        // This line closes off the bottom of the row for each clip, whatever its events.
        s.FillRect(labelW, y0 + cell - 1, int(cols) * cell, 1, Mix(background, Rgb(0x000000), 0.3f));
        int baseY = y0 + cell - 14;
        for (size_t f = 0; f < clip.frames.size(); ++f) {
            const Pic& p = clip.frames[f];
            Canvas pic(p.image);
            // Pivots are fractions of the picture, x from the left and y from the bottom. In a 200
            // pixel cell, frame 0 of a 100 by 120 picture with pivot (0.5, 0) lands at x 200 + 100
            // - 50 = 250 and 120 above the baseline, so its bottom edge stands on it.
            int px = labelW + int(f) * cell + cell / 2 - int(p.pivotX * pic.width());
            int py = baseY - int((1.f - p.pivotY) * pic.height());
            // Drawn before the picture so the figure stands in front of its baseline.
            s.FillRect(labelW + int(f) * cell, baseY, cell, 1, Mix(background, Rgb(0xffffff), 0.25f));
            s.Blit(pic, px, py);
        }
    }
    return s;
}

std::vector<std::string> WriteGallery(const std::string& dir, const ArtContent& content) {
    std::vector<std::string> out;
    std::error_code ec;
    // The error_code form reports failure through ec instead of throwing; a directory that already
    // exists is not an error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("gallery: cannot create " + dir + ": " + ec.message());
        return out;
    }
    const Pixel bg = Rgb(0x5a6a78);
    // Returns a copy, so the clip renaming below leaves the built animation untouched. The result
    // is dereferenced directly, so the path must name an animation that can be built.
    auto anim = [&](const std::string& path) { return *BuildAnimation(path); };

    Save(AnimationSheet(anim("Animations/Hero"), 200, bg), dir, "hero.png", out);
    {
        // The walking hero, then each townsperson's walk and stand (the "People<n>" state
        // repeats the stand).
        AnimDef town = anim("Animations/TownHero");
        // The loop over clips binds to a member of the temporary AnimDef, which keeps that whole
        // object alive until the loop ends. Replacing the member with an accessor function could
        // lose this.
        for (int n = 1; n <= kPeopleCount; ++n)
            for (auto& c : anim("Animations/People" + std::to_string(n)).clips)
                if (c.name == "Walk" || c.name == "Wait") {
                    c.name = "P" + std::to_string(n) + " " + c.name;
                    town.clips.push_back(c);
                }
        Save(AnimationSheet(town, 130, bg), dir, "townsfolk.png", out);
    }
    // Enemies: one sheet per ten numbers, every clip of each.
    for (int first = 1; first <= kEnemyCount; first += 10) {
        AnimDef all;
        // The second bound cuts the last sheet short: with 23 enemies the sheets start at 1, 11
        // and 21, and the last holds three.
        for (int n = first; n < first + 10 && n <= kEnemyCount; ++n) {
            AnimDef e = anim("Animations/Enemy" + std::to_string(n));
            for (auto& c : e.clips) {
                c.name = "E" + std::to_string(n) + " " + c.name;
                all.clips.push_back(c);
            }
        }
        Save(AnimationSheet(all, 260, bg), dir, "enemies" + std::to_string(first) + ".png", out);
    }
    {
        // Every enemy's first frame side by side, bosses marked: the roster at a glance.
        std::vector<std::pair<std::string, Pic>> items;
        for (int n = 1; n <= kEnemyCount; ++n) {
            EnemySpec s = EnemySpecOf(n);
            // Needs at least one clip with one frame for each enemy. The picture is copied into
            // the pair before the temporary animation goes away.
            items.push_back({std::to_string(n) + (s.boss ? " BOSS" : ""),
                             anim("Animations/Enemy" + std::to_string(n)).clips[0].frames[0]});
        }
        Save(Grid(items, 260, 300, 10, bg), dir, "roster.png", out);
    }
    {
        std::vector<std::pair<std::string, Pic>> items;
        for (auto& path : AllSpritePaths(content)) {
            // rfind with position 0 can match just at the start, so this is a prefix test. The
            // label is what follows the first slash.
            if (path.rfind("ItemIcons/", 0) != 0 && path.rfind("SkillIcons/", 0) != 0) continue;
            auto slash = path.find('/');
            items.push_back({path.substr(slash + 1), *BuildSprite(path, content)});
        }
        Save(Grid(items, 120, 64, 12, Rgb(0x303848)), dir, "icons.png", out);
    }
    {
        std::vector<std::pair<std::string, Pic>> items;
        for (auto& path : AllSpritePaths(content)) {
            // The title picture has the UI prefix too, but is kept out of the grid because it gets
            // its own sheet below.
            if ((path.rfind("UI/", 0) != 0 && path.rfind("Effects/", 0) != 0 &&
                 path.rfind("WorldMap/Point", 0) != 0) ||
                path == "UI/TitlePicture")
                continue;
            items.push_back({path.substr(path.find('/') + 1), *BuildSprite(path, content)});
        }
        Save(Grid(items, 190, 100, 8, bg), dir, "ui.png", out);
        Canvas title(BuildSprite("UI/TitlePicture", content)->image);
        Save(title, dir, "title.png", out);
    }
    {
        AnimDef effects;
        for (const char* e :
             {"RecoveryEffect", "SmokeEffect", "HitSpark", "LevelUp", "LevelUpJapanese", "SkillCutin",
              "StageLogo", "BossAppear", "BossAppearJapanese", "ItemBox1", "ItemBox2", "ItemBox3"})
            for (auto& c : anim(std::string("Animations/Effects/") + e).clips) {
                // Eight letters keep labels short yet still tell ItemBox1 from ItemBox2. The cut
                // drops the Japanese ending, so the JA mark restores the difference:
                // LevelUpJapanese gives "LevelUpJ JA " before the clip name.
                c.name = std::string(e).substr(0, 8) + (std::string(e).ends_with("Japanese") ? " JA " : " ") +
                         c.name;
                effects.clips.push_back(c);
            }
        Save(AnimationSheet(effects, 340, bg), dir, "effects.png", out);
    }
    // Each biome as the stage stacks it: far, mid, near, then the ground at the walking line;
    // two tiles side by side to show the seams.
    for (auto& b : BiomeNames()) {
        Canvas s(kLayerW * 2, kLayerH + 10);
        for (const char* l : {"Far", "Mid", "Near"}) {
            Canvas layer(BuildSprite("Backgrounds/" + b + "/" + l, content)->image);
            s.Blit(layer, 0, 0), s.Blit(layer, kLayerW, 0);
        }
        Canvas ground(BuildSprite("Backgrounds/" + b + "/Ground", content)->image);
        // The walking line is at kLayerH / 2 + 100; the ground picture starts kGroundLip above it.
        // The hero below uses the same line, so change both together.
        int gy = kLayerH / 2 + 100 - kGroundLip;
        s.Blit(ground, 0, gy), s.Blit(ground, kLayerW, gy);
        // The hero and a local enemy for scale and colour.
        Pic hero = BuildAnimation("Animations/Hero")->clips[2].frames[0];
        Canvas half = Half(Canvas(hero.image));
        // The pivot sets the hero across, at column 300, but the height comes from the picture's
        // bottom edge resting on the walking line.
        s.Blit(half, 300 - int(hero.pivotX * half.width()), kLayerH / 2 + 100 - half.height());
        Label(s, 6, 6, b);
        Save(s, dir, "biome_" + b + ".png", out);
    }
    for (int t = 1; t <= 4; ++t) {
        Canvas town(BuildSprite("TownArt/Town" + std::to_string(t), content)->image);
        Save(town, dir, "town" + std::to_string(t) + ".png", out);
    }
    {
        Canvas map(BuildSprite("WorldMap/Map", content)->image);
        Canvas small = Half(Canvas(BuildSprite("WorldMap/Point", content)->image));
        int i = 0;
        for (const Vec2& p : content.mapPoints) {
            // Map points count from the centre of the map with y upwards, 50 pixels to the unit.
            // On an 800 by 600 map, (2, 1) lands at (500, 250).
            int px = int(map.width() / 2 + p.x * 50), py = int(map.height() / 2 - p.y * 50);
            map.Blit(small, px - small.width() / 2, py - small.height() / 2);
            // Numbers start at 1 and follow the order of content.mapPoints.
            Label(map, px + 8, py - 6, std::to_string(++i));
        }
        Save(map, dir, "worldmap.png", out);
    }
    Log::Info("gallery: wrote " + std::to_string(out.size()) + " sheets to " + dir);
    return out;
}

} // namespace rw::art
