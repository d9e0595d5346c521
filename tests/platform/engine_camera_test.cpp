/*
 * Checks how a camera maps world units to window pixels and back, and where sprites land in a
 * drawn frame. The fixture puts one camera into an empty scene; the point tests call the
 * conversions directly, while the drawing tests save a frame as a PNG, load it again and read
 * single pixels. World y points up and window y points down. The reference window of 1334 by 750
 * shows 13.34 by 7.5 units, so one unit is 100 pixels, and the pixel positions in the drawing
 * tests follow from that scale.
 */
#include "engine_fixture.h"
#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>

namespace rw::test {
namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        // The base call comes first: it builds the harness, and Make needs its scene.
        EngineTest::SetUp();
        camObj = Make("Main Camera");
        cam = camObj->AddComponent<Camera>();
    }
    // Both pointers are borrowed from the scene. A test that destroys the camera must not use them
    // afterwards.
    GameObject* camObj = nullptr;
    Camera* cam = nullptr;
};

// The default tolerance suits world units and viewport fractions. Screen checks pass 0.01, since
// values of hundreds of pixels carry larger float rounding.
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

TEST_F(CameraTest, ReferenceViewIs7Point5UnitsHighAt100PixelsPerUnit) {
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_FLOAT_EQ(cam->viewHeight(), 7.5f);
    EXPECT_NEAR(cam->viewWidth(), 13.34f, 1e-4);
    EXPECT_FLOAT_EQ(cam->pixelsPerWorldUnit(), 100.f);
}

TEST_F(CameraTest, KnownPoints) {
    camObj->transform.localPosition = {10, 2};
    // Each row is one point in three spaces, so four conversions can be checked against it.
    // Viewport y counts from the bottom and screen y from the top: the top left corner is viewport
    // (0, 1) but screen (0, 0). The last row lies one unit right of the centre, which is 667 + 100
    // = 767 pixels.
    struct Case {
        Vec2 world, viewport, screen;
    } cases[] = {
        {{10, 2}, {0.5f, 0.5f}, {667, 375}},
        {{10 - 6.67f, 2 + 3.75f}, {0, 1}, {0, 0}},
        {{10 + 6.67f, 2 - 3.75f}, {1, 0}, {1334, 750}},
        {{11, 2}, {0.5f + 1 / 13.34f, 0.5f}, {767, 375}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 0.01f);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
    }
}

TEST_F(CameraTest, RoundTripsInALetterboxedWindow) {
    h->app().renderer().Resize(2000, 1500); // wider bars top and bottom
    Rect a = h->app().renderer().gameArea();
    EXPECT_FLOAT_EQ(a.w, 2000.f);
    // About 1124.4 pixels high, which leaves a bar of about 187.8 above and below and gives about
    // 149.9 pixels per unit.
    EXPECT_NEAR(a.h, 2000.f * 750 / 1334, 1e-3);
    EXPECT_NEAR(a.y, (1500 - a.h) / 2, 1e-3);
    EXPECT_NEAR(cam->pixelsPerWorldUnit(), a.h / 7.5f, 1e-3);
    // Screen points count from the corner of the window, not of the game area, so the bar height
    // has to be part of the result.
    ExpectNear(cam->WorldToScreenPoint({0, 0}), {1000, 750}, 0.01f);
    camObj->transform.localPosition = {-3, 1.5f};
    // With the camera at (-3, 1.5) the view spans x from -9.67 to 3.67 and y from -2.25 to 5.25,
    // so the last two points lie near its edges.
    for (Vec2 w : {Vec2{0, 0}, Vec2{-9.5f, 4.f}, Vec2{3.3f, -2.2f}}) {
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w);
        ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w)), w);
    }
}

TEST(RendererGameArea, LetterboxesTo16By9) {
    struct Case {
        int w, h;
        Rect area;
    } cases[] = {
        {1334, 750, {0, 0, 1334, 750}},
        {2668, 1500, {0, 0, 2668, 1500}},
        {2000, 750, {333, 0, 1334, 750}},
        {1334, 1000, {0, 125, 1334, 750}},
    };
    // The rows are an exact fit, a doubled window, one too wide and one too high. The spare space
    // is split evenly: (2000 - 1334) / 2 = 333 and (1000 - 750) / 2 = 125.
    for (const Case& c : cases) {
        Rect a = Renderer::GameAreaFor(c.w, c.h);
        EXPECT_NEAR(a.x, c.area.x, 0.01f);
        EXPECT_NEAR(a.y, c.area.y, 0.01f);
        EXPECT_NEAR(a.w, c.area.w, 0.01f);
        EXPECT_NEAR(a.h, c.area.h, 0.01f);
    }
}

TEST_F(CameraTest, MainIsTheLastEnabledCamera) {
    GameObject* second = Make("Second");
    auto* cam2 = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam2);
    // Deactivating the object is enough to hand the role back to the earlier camera; nothing has
    // to be destroyed.
    second->SetActive(false);
    EXPECT_EQ(Camera::main(), cam);
    Scene::Destroy(camObj);
    // A frame runs after Destroy before main() is read. The second camera still exists but is
    // inactive, so it must not be picked.
    h->Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

// ---- sprites ----

Sprite Solid(int w, int h, Pixel p, float pivotX = 0.5f, float pivotY = 0.5f) {
    return Sprite::FromImage(Image(w, h, p), pivotX, pivotY);
}

TEST_F(CameraTest, SpriteBoundsFollowPivotScaleAndFlip) {
    GameObject* o = Make("S");
    o->transform.localPosition = {1, 1};
    o->transform.localScale = {2, 2};
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Solid(64, 32, {255, 0, 0, 255});
    // 64 by 32 pixels are 0.64 by 0.32 units, doubled by the scale to 1.28 by 0.64. Centred on (1,
    // 1), the left edge is 1 - 0.64 = 0.36 and the bottom edge 1 - 0.32 = 0.68.
    Rect b = sr->bounds();
    EXPECT_NEAR(b.x, 0.36f, 1e-4);
    EXPECT_NEAR(b.y, 0.68f, 1e-4);
    EXPECT_NEAR(b.w, 1.28f, 1e-4);
    EXPECT_NEAR(b.h, 0.64f, 1e-4);
    sr->sprite.pivotX = 0.f;
    sr->sprite.pivotY = 0.f;
    EXPECT_NEAR(sr->bounds().x, 1.f, 1e-4);
    EXPECT_NEAR(sr->bounds().y, 1.f, 1e-4);
    sr->flipX = true; // the pivot mirrors: the sprite now extends to the left
    EXPECT_NEAR(sr->bounds().x, 1.f - 1.28f, 1e-4);
    // A quarter turn swaps width and height, because the bounds are the upright box around the
    // turned sprite.
    o->transform.localRotation = 90;
    sr->flipX = false;
    sr->sprite.pivotX = sr->sprite.pivotY = 0.5f;
    EXPECT_NEAR(sr->bounds().w, 0.64f, 1e-4);
    EXPECT_NEAR(sr->bounds().h, 1.28f, 1e-4);
}

class SpriteDrawTest : public CameraTest {
protected:
    // Draws the frame and returns the pixel at window pixel (x, y).
    Pixel At(int x, int y) {
        std::string path = (std::filesystem::temp_directory_path() / "rw_sprite_draw_test.png").string();
        EXPECT_TRUE(h->Shot(path));
        SDL_Surface* s = IMG_Load(path.c_str());
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void;
        // the check below then leaves early.
        EXPECT_TRUE(s);
        if (!s) return {};
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        // Rows are stepped by pitch, not by width * 4, because SDL may pad them. RGBA32 keeps the
        // bytes in the order r, g, b, a on any platform.
        const uint8_t* p = static_cast<const uint8_t*>(c->pixels) + y * c->pitch + x * 4;
        Pixel px{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
        return px;
    }
    SpriteRenderer* Add(const std::string& name, Pixel p, Vec2 at, int order = 0) {
        GameObject* o = Make(name);
        o->transform.localPosition = at;
        auto* sr = o->AddComponent<SpriteRenderer>();
        // One unit square, so it covers 100 by 100 pixels of the reference window around its
        // position.
        sr->sprite = Solid(100, 100, p);
        sr->sortingOrder = order;
        return sr;
    }
};

TEST_F(SpriteDrawTest, ClearsToTheCameraBackgroundWithFullAlpha) {
    cam->background = Color::Rgba8(10, 20, 30, 0);
    EXPECT_EQ(At(5, 5), (Pixel{10, 20, 30, 255}));
}

TEST_F(SpriteDrawTest, SortingOrderThenCreationOrderDecideWhatIsOnTop) {
    // Red is made first but has the higher order, so creation order alone would put Green on top
    // of it.
    Add("Red", {255, 0, 0, 255}, {0, 0}, 5);
    Add("Green", {0, 255, 0, 255}, {0, 0}, 0);
    Add("Blue", {0, 0, 255, 255}, {2, 0}, 0);
    Add("White", {255, 255, 255, 255}, {2, 0}, 0); // same order, made later: on top
    EXPECT_EQ(At(667, 375), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(867, 375), (Pixel{255, 255, 255, 255}));
}

TEST_F(SpriteDrawTest, TintOpacityAndPivotPlaceThePixels) {
    SpriteRenderer* sr = Add("S", {255, 255, 255, 255}, {0, 0});
    sr->color = Color{1, 0, 0, 0.5f};
    cam->background = Color::Black();
    Pixel p = At(667, 375);
    // Half of 255 over black is 127.5; the tolerance allows for rounding in the blend.
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.g, 0);
    // Bottom-left pivot: the sprite covers up and right of the position.
    sr->color = Color::White();
    sr->sprite.pivotX = sr->sprite.pivotY = 0.f;
    // The sprite now covers x 667 to 767 and y 275 to 375. (717, 325) is its middle, and (617,
    // 425) lies down and left of the position, outside it.
    EXPECT_EQ(At(717, 325), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(At(617, 425), (Pixel{0, 0, 0, 255}));
    sr->gameObject()->SetActive(false);
    EXPECT_EQ(At(717, 325), (Pixel{0, 0, 0, 255}));
}

// A wider window: the game area keeps 16:9 in the middle, bars stay black, sprites stay centred.
TEST(Letterbox, WideTargetDrawsTheGameAreaInTheMiddle) {
    AppOptions o;
    o.firstScene = "";
    o.width = 2000;
    o.height = 750;
    // The window size is fixed when the harness is built, so this test makes its own instead of
    // using the fixture.
    Harness h(o);
    GameObject* cam = Scene::Current().Create("Main Camera");
    cam->AddComponent<Camera>()->background = Color::Rgba8(0, 0, 200);
    GameObject* s = Scene::Current().Create("S");
    s->AddComponent<SpriteRenderer>()->sprite = Solid(20, 20, {255, 0, 0, 255});
    std::string path = (std::filesystem::temp_directory_path() / "rw_letterbox_test.png").string();
    ASSERT_TRUE(h.Shot(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_TRUE(img);
    SDL_Surface* c = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    auto at = [&](int x, int y) {
        const uint8_t* p = static_cast<const uint8_t*>(c->pixels) + y * c->pitch + x * 4;
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(c->w, 2000);
    // The game area runs from x = 333 to 1667. 100 and 1900 fall in the bars, 400 on the
    // background, and 1000 on the sprite in the centre.
    EXPECT_EQ(at(100, 375), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(at(1900, 375), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(at(400, 375), (Pixel{0, 0, 200, 255}));
    EXPECT_EQ(at(1000, 375), (Pixel{255, 0, 0, 255}));
    SDL_FreeSurface(c);
    SDL_FreeSurface(img);
    std::filesystem::remove(path);
}

} // namespace
} // namespace rw::test
