/*
 * Builds a small engine-only test scene and registers its builder under the name "SandboxScene".
 * The builder runs when SceneManager loads that name, placing a camera, a ground, four bobbing
 * blocks, a trigger gate and a runner. After that the components drive themselves: the runner laps
 * through the gate and changes colour there, while the blocks move on a sine.
 */
#include "platform/SandboxScene.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include <cmath>

namespace rw {

namespace {

// A rounded square with a darker rim, so sprites read as sprites in screenshots.
Sprite Block(Pixel fill, int size = 64) {
    // Pixels skipped below keep the image's initial value.
    Image img(size, size);
    // The rim is opaque even when the fill is not: the gate's fill has alpha 120, its rim 255.
    Pixel rim{uint8_t(fill.r / 2), uint8_t(fill.g / 2), uint8_t(fill.b / 2), 255};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances to the nearest vertical and horizontal edge: at size 64, x = 62 gives dx =
            // 1.
            int dx = std::min(x, size - 1 - x), dy = std::min(y, size - 1 - y);
            if (dx + dy < 3) continue; // cut corners stay transparent
            img.at(x, y) = (dx < 4 || dy < 4) ? rim : fill;
        }
    return Sprite::FromImage(std::move(img));
}

// Runs right at a fixed speed and turns gold while inside the gate.
class SandboxRunner : public Component {
public:
    // A lap from -5.5 to 5.5 takes about 11 / 2.5 = 4.4 seconds.
    float speed = 2.5f;
    int gatesEntered = 0;
    void FixedUpdate() override {
        // Not checked for null: the object must carry a Rigidbody2D, and the trigger hooks need a
        // SpriteRenderer too.
        auto* rb = gameObject()->GetComponent<Rigidbody2D>();
        if (transform().position().x > 5.5f) rb->MovePosition({-5.5f, transform().position().y});
        // Set again each step, which also wipes out any vertical speed the body has picked up.
        rb->SetVelocity({speed, 0.f});
    }
    void OnTriggerEnter2D(GameObject* other) override {
        if (other->tag != "Gate") return;
        ++gatesEntered;
        gameObject()->GetComponent<SpriteRenderer>()->color = Color::Rgba8(255, 210, 60);
    }
    void OnTriggerExit2D(GameObject* other) override {
        if (other->tag == "Gate") gameObject()->GetComponent<SpriteRenderer>()->color = Color::White();
    }
};

// Bobs up and down so frames differ.
class Bobber : public Component {
public:
    float phase = 0.f, baseY = 0.f;
    // Taken in Start, so the builder must place the object before then; later changes to y are
    // overwritten by Update.
    void Start() override { baseY = transform().localPosition.y; }
    void Update() override {
        phase += 3.f * Time::deltaTime;
        transform().localPosition.y = baseY + 0.25f * std::sin(phase);
    }
};

GameObject* SpriteAt(Scene& s, const std::string& name, Sprite sp, Vec2 pos, Vec2 scale = {1, 1},
                     int order = 0) {
    GameObject* o = s.Create(name);
    o->transform.localPosition = pos;
    o->transform.localScale = scale;
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sp);
    sr->sortingOrder = order;
    return o;
}

void BuildSandbox(Scene& s) {
    GameObject* cam = s.Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->background = Color::Rgba8(34, 44, 70);

    SpriteAt(s, "Ground", Block({70, 140, 70, 255}), {0, -3.1f}, {14.f, 1.2f}, -10);
    const Pixel colours[] = {
        {220, 80, 80, 255}, {80, 160, 230, 255}, {240, 200, 70, 255}, {170, 100, 220, 255}};
    for (int i = 0; i < 4; ++i) {
        GameObject* o = SpriteAt(s, "Block" + std::to_string(i + 1), Block(colours[i]),
                                 {-4.5f + i * 3.f, 1.6f}, {1.f + 0.25f * i, 1.f + 0.25f * i});
        o->transform.localRotation = 15.f * i;
        // Phases of 0 to 3 radians keep the blocks out of step with each other.
        o->AddComponent<Bobber>()->phase = float(i);
    }

    GameObject* gate = SpriteAt(s, "Gate", Block({90, 220, 200, 120}), {2.f, -1.5f}, {1.f, 2.f}, -1);
    // SandboxRunner recognises the gate by this tag, not by its name.
    gate->tag = "Gate";
    gate->AddComponent<BoxCollider2D>(Vec2{0.64f, 0.64f}, Vec2{}, true);

    GameObject* runner = SpriteAt(s, "Runner", Block({235, 235, 235, 255}), {-4.f, -1.5f}, {1, 1}, 5);
    runner->tag = "Player";
    auto* rb = runner->AddComponent<Rigidbody2D>(BodyType::Dynamic);
    rb->fixedRotation = true;
    runner->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.6f});
    runner->AddComponent<SandboxRunner>();
}

} // namespace

void RegisterSandboxScene() {
    SceneManager::Register("SandboxScene", BuildSandbox);
}

} // namespace rw
