/*
 * Owns the SDL window, the renderer and the frame loop, and drives the scene through its phases.
 * The constructor applies the options, opens either a window or an offscreen surface and asks for
 * the first scene; Run then calls Step until a quit is requested, feeding SDL events in first when
 * there is a window. Step advances time, runs scene code and registered hooks in a fixed order,
 * and in windowed mode presents a picture when it differs from the last one. Draw paints the
 * current scene from scratch, so Step and SaveScreenshot share it. Phase hooks, dump providers and
 * the gallery writer live in process-wide storage, outside the App object.
 */
#include "platform/App.h"
#include "BuildConfig.h"
#include "platform/AudioDevice.h"
#include "platform/Camera.h"
#include "platform/Controllers.h"
#include "platform/Device.h"
#include "platform/Drawable.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/SandboxScene.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "platform/StopSignals.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "platform/WindowPlacement.h"
#include "platform/ui/WidgetGallery.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace rw {

namespace {
// With steps of 0.02 s this allows at most 0.1 s of simulation per frame, which keeps a slow frame
// from causing an even slower one.
constexpr int kMaxFixedStepsPerFrame = 5;
constexpr float kHeadlessFrame = 1.f / 60.f;

App* g_current = nullptr;

std::vector<std::function<void()>>& hooks(App::Phase p) {
    // One list for each value of App::Phase, indexed by the enum, so a new phase needs a larger
    // array here. Being a local static, it exists as soon as the first module registers a hook,
    // even before an App does.
    static std::vector<std::function<void()>> h[4];
    return h[int(p)];
}
std::vector<App::DumpProvider>& dumpProviders() {
    static std::vector<App::DumpProvider> d;
    return d;
}
App::GalleryWriter& galleryWriter() {
    static App::GalleryWriter w;
    return w;
}

void RunHooks(App::Phase p) {
    auto& list = hooks(p);
    for (size_t i = 0; i < list.size(); ++i)
        list[i]();
}

bool InitSdlOnce(bool headless) {
    // The first call decides for the whole process: a later App gets the stored result, and its
    // own headless flag no longer affects the drivers or the subsystems started.
    static bool done = false, ok = false;
    if (done) return ok;
    done = true;
    if (headless) {
        // SDL never picks these by itself; without them it tries Wayland/X11 and a sound card.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    Uint32 flags = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (!headless) flags |= SDL_INIT_GAMECONTROLLER;
    ok = SDL_Init(flags) == 0;
    if (!ok) Log::Error(std::string("App: SDL_Init failed: ") + SDL_GetError());
    // Missing PNG support is logged but does not make the result false, so the app can still
    // start.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Warn(std::string("App: IMG_Init: ") + IMG_GetError());
    return ok;
}
} // namespace

struct App::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Surface* surface = nullptr; // headless target
    std::unique_ptr<Renderer> renderer;
    // Scaled time not yet used up by fixed steps. The remainder carries over to the next frame.
    double accumulator = 0.0;
    bool focused = true;
    bool vsync = false;
    // A frame equal to the last one presented is not drawn again (see Step).
    uint64_t lastSignature = 0;
    // Draw marks of the last presented frame, kept only in partial mode. Comparing them with the
    // new marks yields the area that changed.
    std::vector<DrawMark> lastMarks;
    bool redraw = true; // the window needs a fresh picture whatever the signature says
    // The software renderer draws into the window's own surface, which keeps its pixels from
    // frame to frame: a frame that changed in one place is redrawn and sent there alone.
    bool partial = false;
    bool presented = true; // the last frame was presented
    // Becomes true once the renderer exists. Draw and SaveScreenshot test it before they touch the
    // renderer, and Run refuses to start without it.
    bool ok = false;

    void UpdateSize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        renderer->Resize(w, h);
        Device::SetScreenSize({float(w), float(h)});
    }
    // Window points -> renderer pixels (they differ on high-DPI screens).
    Vec2 ToPixels(float x, float y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        // A window 800 points wide with 1600 renderer pixels maps x = 100 to 200. The lower limit
        // of 1 avoids a division by zero when the window reports no size.
        return {x * renderer->width() / float(std::max(ww, 1)),
                y * renderer->height() / float(std::max(wh, 1))};
    }
    void PollEvents();
    // Losing focus (or being minimised) pauses the game and its sound until focus is back.
    void SetFocused(bool on) {
        focused = on;
        if (!on) Input::Reset(); // keys held while away would stick
        AudioDevice::SetPaused(!on);
    }
};

void App::Impl::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // An event that WindowPlacement claims goes no further, so the cases below, including the
        // redraw flag, do not see it.
        if (WindowPlacement::HandleEvent(window, e)) continue;
        switch (e.type) {
        case SDL_QUIT:
            Device::Quit();
            break;
        case SDL_WINDOWEVENT:
            redraw = true; // exposed, resized, restored: the old picture may be gone
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                SetFocused(false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
                SetFocused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                UpdateSize();
            }
            break;
        case SDL_KEYDOWN:
            // The system repeats key-down events while a key is held; dropping them makes one hold
            // count as one press.
            if (e.key.repeat) break;
            // The device back key counts as Escape.
            Input::PressKey(e.key.keysym.sym == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::ReleaseKey(e.key.keysym.sym == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(e.key.keysym.sym));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events under this id. The finger cases below
            // handle those touches, so letting them through here would deliver a tap twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Input::Pointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                            ToPixels(float(e.button.x), float(e.button.y)), 0.f, 0});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::Pointer({PointerPhase::Move, ToPixels(float(e.motion.x), float(e.motion.y)), 0.f, 0});
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The position is asked for separately because the wheel pointer event needs one as
            // well as the scroll amount.
            SDL_GetMouseState(&mx, &my);
            Input::Pointer({PointerPhase::Wheel, ToPixels(float(mx), float(my)), e.wheel.preciseY, 0});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            PointerPhase ph = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                              : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                       : PointerPhase::Move;
            // Finger positions arrive as fractions of the window from 0 to 1, so they scale
            // straight to renderer pixels and must not go through ToPixels.
            Vec2 p{e.tfinger.x * renderer->width(), e.tfinger.y * renderer->height()};
            // Adding 1 keeps finger 0 apart from the mouse, which uses id 0. The remainder makes
            // the 64-bit SDL id fit an int before that.
            Input::Pointer({ph, p, 0.f, int(e.tfinger.fingerId % 100000) + 1});
            break;
        }
        default:
            Controllers::HandleEvent(e);
            break;
        }
    }
}

App::App(const AppOptions& opts) : impl_(std::make_unique<Impl>()), opts_(opts) {
    if (g_current) Log::Warn("App: a second App replaces the current one");
    g_current = this;
    Device::SetHeadless(opts_.headless);
    Device::SetLanguageOverride(opts_.lang);
    Device::SetDataDirectoryOverride(opts_.saveDir);
    Device::SetSafeAreaOverride(opts_.safeArea ? &*opts_.safeArea : nullptr);
    if (!opts_.contentDir.empty()) Resources::SetContentDir(opts_.contentDir);
    Settings::Load();
    KeyBindings::ClearPlayerKeys();
    KeyBindings::FromJson(Settings::Keys());
    Device::SetLanguageChoice(Settings::Language());
    // An explicit seed wins. Otherwise a headless run uses 1, so that repeated runs draw the same
    // numbers, and a windowed run takes the clock.
    uint64_t seed = opts_.seed       ? *opts_.seed
                    : opts_.headless ? 1
                                     : uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    Random::Seed(seed);
    // The test allows for a scene that is already registered, as when a second App is made.
    // SandboxScene has to be there before FirstSceneName runs, since that falls back to it.
    if (!SceneManager::Has("SandboxScene")) RegisterSandboxScene();
    if (!SceneManager::Has("WidgetGallery")) ui::RegisterWidgetGallery();

    InitSdlOnce(opts_.headless);
    if (!opts_.headless) Controllers::Init();
    Impl& m = *impl_;
    if (opts_.headless) {
        // The reference size unless the options ask for another window (letterbox checks).
        m.surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(opts_.width, 16), std::max(opts_.height, 16),
                                                   32, SDL_PIXELFORMAT_ARGB8888);
        if (m.surface) m.sdl = SDL_CreateSoftwareRenderer(m.surface);
    } else {
        // The software renderer draws into the window's own surface; left to itself SDL may put
        // that surface on a GL texture (Mesa's software rasteriser threads under Xvfb), which
        // costs more than it saves. The environment can still ask for it.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        m.window = WindowPlacement::Create(opts_, build::kProductName);
        if (!m.window) {
            Log::Error(std::string("App: cannot open a window: ") + SDL_GetError());
        } else {
            m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            // The software renderer accepts the vsync flag but does not wait for anything.
            SDL_RendererInfo info{};
            m.vsync = m.sdl && SDL_GetRendererInfo(m.sdl, &info) == 0 &&
                      (info.flags & SDL_RENDERER_PRESENTVSYNC) && std::strcmp(info.name, "software") != 0;
            if (!m.sdl) {
                Log::Warn(std::string("App: no accelerated renderer (") + SDL_GetError() +
                          "), using software");
                m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
            }
#ifndef __EMSCRIPTEN__
            // Asked after the fallback above, so it describes the renderer really in use. In
            // Emscripten builds the flag stays false and changed frames are presented whole.
            m.partial =
                m.sdl && SDL_GetRendererInfo(m.sdl, &info) == 0 && std::strcmp(info.name, "software") == 0;
#endif
            SDL_SetWindowMinimumSize(m.window, 320, 180);
        }
    }
    // Without a renderer the constructor stops before loading a scene and ok stays false. Run then
    // returns 1, while Step still runs its updates but draws nothing.
    if (!m.sdl) {
        Log::Error(std::string("App: no renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(m.sdl, SDL_BLENDMODE_BLEND);
    m.renderer = std::make_unique<Renderer>(m.sdl, 1334, 750, m.surface);
    m.UpdateSize();
    m.ok = true;

    std::string first = FirstSceneName();
    if (!first.empty()) SceneManager::LoadScene(first);
}

App::~App() {
    Impl& m = *impl_;
    if (m.sdl) {
        // Destroying an SDL renderer also frees its textures, so the Texture side is told first.
        // The surface and the window go last because the renderer draws into them.
        Texture::ForgetRenderer(m.sdl);
        SDL_DestroyRenderer(m.sdl);
    }
    if (m.surface) SDL_FreeSurface(m.surface);
    if (m.window) SDL_DestroyWindow(m.window);
    // A newer App may have taken over as the current one, and that pointer must survive this
    // destructor.
    if (g_current == this) g_current = nullptr;
}

void App::SetFocused(bool on) {
    impl_->SetFocused(on);
}

bool App::ok() const {
    return impl_->ok;
}
Renderer& App::renderer() {
    return *impl_->renderer;
}
App* App::current() {
    return g_current;
}

std::string App::FirstSceneName() const {
    std::string first = opts_.widgetGallery ? "WidgetGallery" : opts_.firstScene;
    // An empty name means no scene at all: the constructor then skips LoadScene instead of falling
    // back.
    if (first.empty()) return first;
    if (!SceneManager::Has(first)) {
        Log::Warn("App: scene '" + first + "' is not registered, starting 'SandboxScene'");
        first = "SandboxScene";
    }
    return first;
}

void App::AddPhaseHook(Phase p, std::function<void()> fn) {
    // Nothing here removes a hook, so whatever it captures must stay valid for as long as frames
    // run.
    hooks(p).push_back(std::move(fn));
}
void App::AddDumpProvider(DumpProvider p) {
    dumpProviders().push_back(std::move(p));
}
void App::FillDump(nlohmann::ordered_json& out) {
    for (auto& p : dumpProviders())
        p(out);
}

void App::SetGalleryWriter(GalleryWriter w) {
    galleryWriter() = std::move(w);
}
int App::RunGallery(const std::string& dir) {
    if (!galleryWriter()) {
        Log::Error("App: no art gallery writer is registered");
        return 2;
    }
    return galleryWriter()(dir);
}

void App::Step(float dt) {
    Impl& m = *impl_;
    Scene& scene = Scene::Current();
    SceneManager::ProcessPendingLoad();
    if (opts_.headless) Controllers::Pump(); // a virtual pad of the automation
    RunHooks(Phase::Input);

    // A negative frame time counts as zero and a long stall is cut to the maximum, so game time
    // falls behind real time rather than jumping.
    Time::unscaledDeltaTime = std::clamp(dt, 0.f, Time::kMaxFrameTime);
    Time::deltaTime = Time::unscaledDeltaTime * std::max(Time::timeScale, 0.f);
    Time::fixedDeltaTime = Time::kFixedDeltaTime;
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::time += Time::deltaTime;

    scene.RunStarts();
    // Fixed steps in scaled time; a long frame runs a bounded number and drops the rest.
    m.accumulator += Time::deltaTime;
    int steps = 0;
    // At 1/60 s per frame and time scale 1, the first frame gathers 0.0167 and runs no step, the
    // second reaches 0.0333 and runs one, and six frames make five steps. On the sixth the sum is
    // 0.02 give or take rounding, and the small tolerance keeps that step from slipping a frame.
    while (m.accumulator + 1e-7 >= Time::kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        scene.RunFixedUpdate();
        scene.physics().Step(Time::kFixedDeltaTime);
        m.accumulator -= Time::kFixedDeltaTime;
        ++steps;
    }
    // Reached with a full step left only when the limit cut the loop short. From 0.13 s, five
    // steps leave 0.03, which is dropped; a remainder below 0.02 is kept.
    if (m.accumulator >= Time::kFixedDeltaTime) m.accumulator = 0.0;

    // Components created during the fixed steps get their Start here, before their first Update.
    scene.RunStarts();
    scene.RunUpdate();
    Scheduler::RunDue();
    RunHooks(Phase::AfterDelayedCalls);
    RunHooks(Phase::Tweens);
    // Animators run before LateUpdate, so code there sees the sprites and event results of this
    // frame.
    RunHooks(Phase::Animators);
    scene.RunLateUpdate();

    if (!opts_.headless && m.ok) {
        // A still screen costs only its updates: the frame is drawn as a signature first and
        // drawn and presented only when that differs from the last presented one.
        Renderer& r = *m.renderer;
        r.BeginSignature();
        // A changed frame calls Draw a second time below, so a Drawable must paint the same thing
        // both times and must not advance its state while drawing.
        Draw();
        const uint64_t signature = r.EndSignature();
        m.presented = m.redraw || signature != m.lastSignature;
        if (m.presented) {
            const PixelBox damage = m.redraw || !m.partial ? PixelBox{} : FrameDamage(m.lastMarks, r.marks());
            // An empty box stands for the whole frame. The partial path pays off below half the
            // area: in 800x600, a 400x300 box qualifies, while 600x400 is exactly half and takes
            // the full path. The 64-bit product cannot overflow.
            if (!damage.empty() && int64_t(damage.w) * damage.h * 2 < int64_t(r.width()) * r.height()) {
                r.SetDamage(&damage);
                Draw();
                r.SetDamage(nullptr);
                // SDL queues drawing commands; they have to reach the window surface before the
                // rectangle is sent to the screen.
                SDL_RenderFlush(m.sdl);
                const SDL_Rect d{damage.x, damage.y, damage.w, damage.h};
                SDL_UpdateWindowSurfaceRects(m.window, &d, 1);
            } else {
                Draw();
                SDL_RenderPresent(m.sdl);
            }
            m.lastSignature = signature;
            if (m.partial) m.lastMarks = r.marks();
            m.redraw = false;
        }
    }
    // Destroyed objects are released after drawing, so pointers to them held during the frame stay
    // valid until here. Draw skips them by their flag.
    scene.FlushDestroyed();
    Input::BeginFrame();
    ++Time::frameCount;
}

void App::Draw() {
    Impl& m = *impl_;
    if (!m.ok) return;
    struct Item {
        Drawable* d;
        int layer, order;
        long serial;
    };
    std::vector<Item> items;
    for (auto& o : Scene::Current().objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (auto& c : o->components())
            if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->enabled() && !d->isDestroyed())
                items.push_back({d, d->drawLayer(), d->sortOrder(), d->serial()});
    }
    // std::sort may reorder equal items, so the serial settles ties. Otherwise two overlapping
    // items could swap places between frames and change the signature of a still screen.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });
    Renderer& r = *m.renderer;
    r.SetBounds(nullptr);
    r.SetClip(nullptr);
    Camera* cam = Camera::main();
    Color bg = cam ? cam->background : Color::Black();
    bg.a = 1.f;
    Rect area = r.gameArea();
    // The game area fills the target, so there are no bars to paint or protect.
    if (area.w >= r.width() && area.h >= r.height()) {
        r.Clear(bg);
    } else {
        r.Clear(Color::Black()); // letterbox bars
        r.FillRect(area, bg);
        r.SetBounds(&area); // the world and the UI alike stay off the bars
    }
    for (const Item& it : items) {
        it.d->Draw(r);
        // A clip left behind by one Drawable would cut off the next.
        r.SetClip(nullptr);
    }
    r.SetBounds(nullptr);
}

bool App::SaveScreenshot(const std::string& path) {
    Impl& m = *impl_;
    if (!m.ok) {
        Log::Error("App: no renderer for a screenshot");
        return false;
    }
    // Paints anew because headless frames are not drawn, and because a window's back buffer has no
    // dependable content after a present.
    Draw();
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Headless, this borrows the render target, which ~App frees. The windowed branch allocates a
    // copy, and own records that it must be freed here.
    SDL_Surface* shot = m.surface;
    bool own = false;
    if (!shot) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, m.renderer->width(), m.renderer->height(), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
        own = true;
        if (!shot ||
            SDL_RenderReadPixels(m.sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch)) {
            Log::Error(std::string("App: cannot read the frame: ") + SDL_GetError());
            if (shot) SDL_FreeSurface(shot);
            return false;
        }
    } else {
        // Executes the queued drawing so that the surface holds the finished picture before it is
        // written.
        SDL_RenderFlush(m.sdl);
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("App: cannot write screenshot '" + path + "': " + IMG_GetError());
    if (own) SDL_FreeSurface(shot);
    return ok;
}

int App::Run() {
    Impl& m = *impl_;
    if (!m.ok) return 1;
    if (opts_.headless) {
        StopSignals::Install();
        Log::Info("App: headless run; SIGTERM or SIGINT stops it");
        // No waiting here: frames run as fast as they can, yet each advances the game by 1/60 s.
        while (!Device::QuitRequested() && !StopSignals::Received())
            Step(kHeadlessFrame);
        if (int sig = StopSignals::Received()) Log::Info("App: stopped by signal " + std::to_string(sig));
        return 0;
    }
    const Uint64 freq = SDL_GetPerformanceFrequency();
    // The captured last keeps its value from one call to the next; it is the time at which the
    // previous frame began.
    FrameLoop::Run([this, &m, freq, last = SDL_GetPerformanceCounter()]() mutable {
        m.PollEvents();
        if (Device::QuitRequested()) return false;
        if (!m.focused) {
            // Paused: nothing runs until the window is back.
            FrameLoop::IdleWait();
            // Restarting the clock keeps the time spent away out of the first frame after focus
            // returns.
            last = SDL_GetPerformanceCounter();
            return true;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = float(double(now - last) / double(freq));
        last = now;
        Step(dt);
        // With vsync, presenting does the waiting, but a frame that was not presented would let
        // the loop spin. If Step took 5 ms, 11.67 ms remain, and the delay is cut to 11 ms.
        if ((!m.vsync || !m.presented) && !FrameLoop::HostPaced()) {
            // No vsync to pace us (or nothing presented to wait for): about 60 frames a second.
            double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
            if (spent < kHeadlessFrame) SDL_Delay(Uint32((kHeadlessFrame - spent) * 1000.0));
        }
        return !Device::QuitRequested();
    });
    // The window still exists at this point; ~App destroys it later.
    WindowPlacement::Store(m.window);
    return 0;
}

} // namespace rw
