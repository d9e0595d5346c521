// Engine frame cost: (a) headless frame steps of a scene with 300 sprites and 300 updating
// components, (b) drawing that scene into an offscreen 1334x750 software target, next to a
// bare SDL2 loop that draws the same 300 textures into the same kind of target (the floor).
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace rw;

constexpr int kSprites = 300;

// A soft-edged disc, alpha blended, in a colour of its own.
Image Disc(int i) {
    Image img(64, 64);
    Pixel c{uint8_t(60 + i * 37 % 190), uint8_t(60 + i * 71 % 190), uint8_t(60 + i * 13 % 190), 255};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float d = std::hypot(x - 31.5f, y - 31.5f);
            float a = std::clamp(32.f - d, 0.f, 1.f);
            Pixel p = c;
            p.a = uint8_t(a * 230);
            img.at(x, y) = p;
        }
    return img;
}

Vec2 Place(int i) {
    return {-6.f + (i % 20) * 0.63f, -3.2f + (i / 20) * 0.45f};
}

class Bob : public Component {
public:
    float phase = 0, baseY = 0;
    void Start() override { baseY = transform().localPosition.y; }
    void Update() override {
        phase += Time::deltaTime * 2.f;
        transform().localPosition.y = baseY + 0.1f * std::sin(phase);
    }
};

struct BenchScene {
    std::unique_ptr<Harness> h;
    std::vector<Image> images;
    BenchScene() {
        AppOptions o;
        o.firstScene = "";
        h = std::make_unique<Harness>(o);
        Scene& s = Scene::Current();
        s.Create("Main Camera")->AddComponent<Camera>();
        for (int i = 0; i < kSprites; ++i) {
            images.push_back(Disc(i));
            GameObject* g = s.Create("Sprite" + std::to_string(i));
            g->transform.localPosition = Place(i);
            g->AddComponent<SpriteRenderer>()->sprite = Sprite::FromImage(images.back());
            g->AddComponent<Bob>()->phase = float(i);
        }
        h->Frames(2); // starts and texture uploads out of the way
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    BenchScene b;
    for (auto _ : state)
        b.h->app().Step(1.f / 60.f);
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawScene(benchmark::State& state) {
    BenchScene b;
    SDL_Renderer* r = b.h->app().renderer().sdl();
    b.h->app().Draw();
    SDL_RenderFlush(r);
    for (auto _ : state) {
        b.h->app().Draw();
        SDL_RenderFlush(r);
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawScene)->Unit(benchmark::kMillisecond);

// The floor: the same 300 textures drawn by plain SDL2 calls at the same places.
void BM_BareSdlFloor(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1334, 750, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> tex;
    std::vector<SDL_FRect> dst;
    for (int i = 0; i < kSprites; ++i) {
        Image img = Disc(i);
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
        SDL_UpdateTexture(t, nullptr, img.pixels.data(), 64 * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        tex.push_back(t);
        Vec2 p = Place(i);
        dst.push_back({667 + p.x * 100 - 32, 375 - p.y * 100 - 32, 64, 64});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 20, 24, 36, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i)
            SDL_RenderCopyF(r, tex[i], nullptr, &dst[i]);
        SDL_RenderFlush(r);
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    for (SDL_Texture* t : tex)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdlFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
