// The page's automation hook: what the headless harness's dump tells, plus where each active,
// interactable button is on the canvas, so a browser test can tap it with real pointer input.
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/ButtonBase.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include <emscripten.h>
#include <nlohmann/json.hpp>
#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE const char* rw_web_probe() {
    using namespace rw;
    static std::string text;
    nlohmann::ordered_json j;
    j["scene"] = SceneManager::ActiveSceneName();
    App::FillDump(j);
    j["frame"] = Time::frameCount;
    auto& buttons = j["buttons"] = nlohmann::ordered_json::array();
    for (auto& o : Scene::Current().objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        auto* b = o->GetComponent<ui::ButtonBase>();
        auto* rt = o->GetComponent<ui::RectTransform>();
        if (!b || !b->enabled() || !b->interactable() || !rt) continue;
        // Renderer pixels; the page scales them to its canvas.
        const Rect r = ui::Canvas::CanvasToScreen(rt->CanvasRect());
        buttons.push_back({{"name", o->name}, {"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}});
    }
    text = j.dump();
    return text.c_str();
}
