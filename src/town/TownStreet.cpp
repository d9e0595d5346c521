/*
 * Measures town maps against the street's spacing rules and returns the broken ones as text.
 * CheckDirectory reads each numbered map into a Map, reporting unreadable fields as it goes, and
 * passes it to Check, which does the geometry. Check touches no files, so it also works on a Map
 * made in memory.
 */
#include "town/TownStreet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace rw {

namespace {

// Formats with one number may leave b out: the spare argument is passed anyway and printf ignores
// it. Text beyond 255 characters is cut off.
std::string Fmt(const char* fmt, const std::string& name, float a, float b = 0.f) {
    char text[256];
    std::snprintf(text, sizeof text, fmt, name.c_str(), double(a), double(b));
    return text;
}

} // namespace

// With the default cameraMinX of -12 this gives -12 + 350 / 100 + 0.6 / 2 = -8.2.
float TownStreet::ClearOfControlsX(const Map& map) {
    return map.cameraMinX + kControlsRight / kCanvasUnitsPerWorld + kHeroWidth / 2.f;
}

std::vector<std::string> TownStreet::Check(const std::string& name, const Map& map, float viewWidth) {
    std::vector<std::string> problems;
    if (map.cameraMaxX - map.cameraMinX < viewWidth)
        problems.push_back(Fmt("%s: the camera's limits %.2f .. %.2f are narrower than the view", name,
                               map.cameraMinX, map.cameraMaxX));
    // Half the hero's width is kept inside the camera's limits: with -12 .. 12 the walk may span
    // at most -11.7 .. 11.7.
    if (map.walkMinX < map.cameraMinX + kHeroWidth / 2.f || map.walkMaxX > map.cameraMaxX - kHeroWidth / 2.f)
        problems.push_back(
            Fmt("%s: the hero walks past the area's edges (%.2f .. %.2f)", name, map.walkMinX, map.walkMaxX));
    const float clear = ClearOfControlsX(map);
    // Sorted, so comparing each person with the one before is enough to find overlaps whatever the
    // order in the file.
    std::vector<float> xs = map.peopleX;
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i < xs.size(); ++i) {
        const float x = xs[i];
        // The hero's centre has to get within 1.1 of the person: with walkMaxX at 11, someone at
        // 12.5 is out because 11.4 is past the limit.
        if (x + kReach <= map.walkMinX || x - kReach >= map.walkMaxX)
            problems.push_back(Fmt("%s: the townsperson at %.2f is out of the hero's walk", name, x));
        // Only the part of the reach the hero can stand in counts.
        if (std::max(x - kReach, map.walkMinX) < clear)
            problems.push_back(Fmt("%s: the townsperson at %.2f is talked to under the walk controls "
                                   "(clear from %.2f)",
                                   name, x, clear));
        // Neighbours need 2 * 1.1 + 0.1 = 2.3 between their centres, so people at 0 and 2 are
        // reported and people at 0 and 3 are not.
        if (i > 0 && x - xs[i - 1] < 2.f * kReach + kReachGap)
            problems.push_back(
                Fmt("%s: the reaches of the townsfolk at %.2f and %.2f overlap", name, xs[i - 1], x));
    }
    return problems;
}

std::vector<std::string> TownStreet::CheckDirectory(const std::string& contentDir, int count,
                                                    float viewWidth) {
    std::vector<std::string> problems;
    for (int n = 1; n <= count; ++n) {
        const std::string name = "TownMap/Town" + std::to_string(n);
        std::ifstream in(contentDir + "/" + name + ".json");
        // The false turns parse exceptions off, so broken text comes back as a discarded value and
        // the remaining maps still get checked.
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!in || doc.is_discarded() || !doc.is_object()) {
            problems.push_back(name + ": missing or not a JSON object");
            continue;
        }
        // On a missing or wrong field, out keeps the value it came with. A map without walkMinX is
        // therefore reported once here and then measured with the default -11.
        auto num = [&](const nlohmann::json& j, const char* key, float& out) {
            auto it = j.find(key);
            if (it != j.end() && it->is_number())
                out = it->get<float>();
            else
                problems.push_back(name + ": \"" + key + "\" is missing or not a number");
        };
        Map map;
        num(doc, "cameraMinX", map.cameraMinX);
        num(doc, "cameraMaxX", map.cameraMaxX);
        num(doc, "walkMinX", map.walkMinX);
        num(doc, "walkMaxX", map.walkMaxX);
        auto people = doc.find("people");
        if (people == doc.end() || !people->is_array()) {
            problems.push_back(name + ": \"people\" is missing or not a list");
            continue;
        }
        for (const auto& p : *people) {
            float x = 0.f;
            if (p.is_object())
                num(p, "x", x);
            else
                problems.push_back(name + ": a townsperson is not an object");
            map.peopleX.push_back(x);
        }
        for (std::string& p : Check(name, map, viewWidth))
            problems.push_back(std::move(p));
    }
    return problems;
}

} // namespace rw
