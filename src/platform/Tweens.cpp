/*
 * Builds tweens for the properties of scene objects, components and plain floats. Each factory
 * hands FunctionTween a duration, a test that the target is alive, an optional start step and an
 * update step that receives eased and raw progress. Property, JumpTween and ShakeTween hold the
 * shared patterns, and the public functions mostly supply the read and write lambdas. Start values
 * live in shared state, because the start step fills what the update step reads later. The lambdas
 * use their weak references unchecked, so they may run only while the alive test holds.
 */
#include "platform/Tweens.h"
#include "platform/GameObject.h"
#include "platform/Light2D.h"
#include "platform/Overlay.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace rw::tween {

namespace {

// Alive while the component exists and its object is not being destroyed.
template <class T> FunctionTween::Alive AliveOf(const Weak<T>& w) {
    return [w] {
        // The pointer is tested before the destroyed flags because it is null once the life token
        // has expired.
        T* t = w.get();
        return t && !t->isDestroyed() && !t->gameObject()->isDestroyed();
    };
}

FunctionTween::Alive AliveOf(const Weak<GameObject>& w) {
    return [w] {
        GameObject* g = w.get();
        return g && !g->isDestroyed();
    };
}

// Dereferences c at once, so a target must exist when its tween is created.
template <class T> Weak<T> WeakOf(T* c) {
    return c->weakAs(c);
}

// Not clamped: with t = 1.1 a move from 0 to 100 gives 110, which is how back and elastic eases
// overshoot.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A property tween: read() at the start, write(lerp) every frame.
template <class V, class Read, class Write>
TweenPtr Property(FunctionTween::Alive alive, float duration, V to, Read read, Write write,
                  V (*lerp)(V, V, float)) {
    // Shared by both lambdas and filled by the start step. The update must not run before it, or
    // the tween would begin from a default value.
    auto from = std::make_shared<V>();
    return FunctionTween::Create(
        duration, alive, [from, read] { *from = read(); },
        [from, to, write, lerp](float e, float) { write(lerp(*from, to, e)); });
}

// Property takes a plain function pointer of the form V (V, V, float), so the helpers are wrapped
// to match it.
Vec2 LerpVec(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
float LerpF(float a, float b, float t) {
    return Lerp(a, b, t);
}

// Height of the hops at raw progress p.
float Hop(float power, int jumps, float p) {
    jumps = std::max(1, jumps);
    // Each hop is the parabola 4f(1 - f), which peaks at power when f = 0.5. With two jumps, p =
    // 0.25 gives f = 0.5 and the full height, and p = 0.5 gives f = 0 and a landing.
    float f = p * float(jumps);
    f -= std::floor(f);
    // Keeps the height at zero for progress past the end as well.
    if (p >= 1.f) f = 0.f;
    return power * 4.f * f * (1.f - f);
}

template <class Read, class Write>
TweenPtr JumpTween(FunctionTween::Alive alive, Vec2 to, float power, int jumps, float duration, Read read,
                   Write write) {
    auto from = std::make_shared<Vec2>();
    return FunctionTween::Create(
        duration, alive, [from, read] { *from = read(); },
        [from, to, power, jumps, write](float e, float raw) {
            // The path follows the eased value but the hops follow raw progress, so all arcs take
            // equal time whatever the ease.
            Vec2 p = Vec2::Lerp(*from, to, e);
            p.y += Hop(power, jumps, raw);
            write(p);
        });
}

// Waypoints of a shake, offsets from the rest position, last one zero.
std::vector<Vec2> ShakePoints(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // At least two swings even for a very short shake. A vibrato of 10 over 0.5 seconds gives 5
    // points, plus the closing zero.
    int n = std::max(2, int(std::lround(float(vibrato) * duration)));
    std::vector<Vec2> pts;
    float angle = Random::RangeF(0.f, 360.f);
    const float kDeg = 3.14159265358979f / 180.f;
    for (int i = 0; i < n; ++i) {
        // With fadeOut and n = 5 the magnitudes are 1, 0.8, 0.6, 0.4 and 0.2 times strength.
        float mag = strength * (fadeOut ? float(n - i) / float(n) : 1.f);
        // Each point lies roughly opposite the one before it; with randomness 0 the shake runs
        // back and forth along a single line.
        if (i > 0) angle += 180.f + Random::RangeF(-randomness, randomness);
        pts.push_back({std::cos(angle * kDeg) * mag, std::sin(angle * kDeg) * mag});
    }
    pts.push_back({0, 0});
    return pts;
}

// Needs a non-empty list, which ShakePoints guarantees. The points divide the time evenly: with 6
// of them, raw = 0.25 gives f = 1.5, halfway between pts[0] and pts[1].
Vec2 ShakeAt(const std::vector<Vec2>& pts, float raw) {
    if (raw >= 1.f) return pts.back();
    float f = raw * float(pts.size()); // from the rest position to the first point, then on
    int i = int(f);
    float t = f - float(i);
    Vec2 a = i == 0 ? Vec2{} : pts[size_t(i - 1)];
    // Just below raw = 1 the product can round up to pts.size(); the min keeps the index on the
    // last point.
    Vec2 b = pts[std::min(size_t(i), pts.size() - 1)];
    return Vec2::Lerp(a, b, t);
}

template <class Read, class Write>
TweenPtr ShakeTween(FunctionTween::Alive alive, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut, Read read, Write write) {
    struct State {
        Vec2 rest;
        std::vector<Vec2> pts;
    };
    // Rest position and points are made in the start step, so the shake is centred on where the
    // target is then, not where it was at creation.
    auto st = std::make_shared<State>();
    auto t = FunctionTween::Create(
        duration, alive,
        [st, read, duration, strength, vibrato, randomness, fadeOut] {
            st->rest = read();
            st->pts = ShakePoints(duration, strength, vibrato, randomness, fadeOut);
        },
        [st, write](float, float raw) { write(st->rest + ShakeAt(st->pts, raw)); });
    t->SetEase(Ease::Linear);
    return t;
}

} // namespace

TweenPtr AnchorPos(ui::RectTransform* rt, Vec2 to, float d) {
    auto w = WeakOf(rt);
    return Property<Vec2>(
        AliveOf(w), d, to, [w] { return w->anchoredPosition; }, [w](Vec2 v) { w->anchoredPosition = v; },
        LerpVec);
}

// Touches x alone, so a tween of y can run on the same rectangle with its own ease.
TweenPtr AnchorPosX(ui::RectTransform* rt, float to, float d) {
    auto w = WeakOf(rt);
    return Property<float>(
        AliveOf(w), d, to, [w] { return w->anchoredPosition.x; }, [w](float v) { w->anchoredPosition.x = v; },
        LerpF);
}

TweenPtr AnchorPosY(ui::RectTransform* rt, float to, float d) {
    auto w = WeakOf(rt);
    return Property<float>(
        AliveOf(w), d, to, [w] { return w->anchoredPosition.y; }, [w](float v) { w->anchoredPosition.y = v; },
        LerpF);
}

// The hop is added to y in the same units as anchoredPosition, on top of the straight line to the
// target.
TweenPtr AnchorJump(ui::RectTransform* rt, Vec2 to, float power, int jumps, float d) {
    auto w = WeakOf(rt);
    return JumpTween(
        AliveOf(w), to, power, jumps, d, [w] { return w->anchoredPosition; },
        [w](Vec2 v) { w->anchoredPosition = v; });
}

TweenPtr AnchorShake(ui::RectTransform* rt, float d, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    auto w = WeakOf(rt);
    return ShakeTween(
        AliveOf(w), d, strength, vibrato, randomness, fadeOut, [w] { return w->anchoredPosition; },
        [w](Vec2 v) { w->anchoredPosition = v; });
}

// Start and target are both world positions, so the path does not follow a parent that moves
// meanwhile.
TweenPtr Move(GameObject* go, Vec2 to, float d) {
    auto w = go->weak();
    return Property<Vec2>(
        AliveOf(w), d, to, [w] { return w->transform.position(); },
        [w](Vec2 v) { w->transform.SetPosition(v); }, LerpVec);
}

// Stays relative to the parent, and so travels along with it.
TweenPtr LocalMove(GameObject* go, Vec2 to, float d) {
    auto w = go->weak();
    return Property<Vec2>(
        AliveOf(w), d, to, [w] { return w->transform.localPosition; },
        [w](Vec2 v) { w->transform.localPosition = v; }, LerpVec);
}

TweenPtr MoveX(GameObject* go, float to, float d) {
    auto w = go->weak();
    return Property<float>(
        AliveOf(w), d, to, [w] { return w->transform.position().x; },
        [w](float x) {
            // The current y is read again on every frame, which leaves room for another tween to
            // change it at the same time.
            w->transform.SetPosition({x, w->transform.position().y});
        },
        LerpF);
}

TweenPtr MoveY(GameObject* go, float to, float d) {
    auto w = go->weak();
    return Property<float>(
        AliveOf(w), d, to, [w] { return w->transform.position().y; },
        [w](float y) {
            // Takes x fresh each frame, as MoveX does with y.
            w->transform.SetPosition({w->transform.position().x, y});
        },
        LerpF);
}

TweenPtr Jump(GameObject* go, Vec2 to, float power, int jumps, float d) {
    auto w = go->weak();
    return JumpTween(
        AliveOf(w), to, power, jumps, d, [w] { return w->transform.position(); },
        [w](Vec2 v) { w->transform.SetPosition(v); });
}

TweenPtr LocalJump(GameObject* go, Vec2 to, float power, int jumps, float d) {
    auto w = go->weak();
    return JumpTween(
        AliveOf(w), to, power, jumps, d, [w] { return w->transform.localPosition; },
        [w](Vec2 v) { w->transform.localPosition = v; });
}

// Works on the local position, so an object under a moving parent shakes around its place there.
TweenPtr Shake(GameObject* go, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    auto w = go->weak();
    return ShakeTween(
        AliveOf(w), d, strength, vibrato, randomness, fadeOut, [w] { return w->transform.localPosition; },
        [w](Vec2 v) { w->transform.localPosition = v; });
}

TweenPtr Scale(GameObject* go, Vec2 to, float d) {
    auto w = go->weak();
    return Property<Vec2>(
        AliveOf(w), d, to, [w] { return w->transform.localScale; },
        [w](Vec2 v) { w->transform.localScale = v; }, LerpVec);
}

TweenPtr Rotate(GameObject* go, float to, float d) {
    auto w = go->weak();
    // Angles are blended as plain numbers, with no search for the shorter way: from 350 to 10
    // turns back through 340 degrees.
    return Property<float>(
        AliveOf(w), d, to, [w] { return w->transform.localRotation; },
        [w](float v) { w->transform.localRotation = v; }, LerpF);
}

namespace {
// Works for a type with a color member. Only alpha is written, so changes to red, green and blue
// made meanwhile survive.
template <class T> TweenPtr FadeColor(T* c, float to, float d) {
    auto w = WeakOf(c);
    return Property<float>(
        AliveOf(w), d, to, [w] { return w->color.a; }, [w](float a) { w->color.a = a; }, LerpF);
}
// Writes alpha too, so it competes with a Fade running on the same target.
template <class T> TweenPtr ColorOf(T* c, Color to, float d) {
    auto w = WeakOf(c);
    return Property<Color>(
        AliveOf(w), d, to, [w] { return w->color; }, [w](Color v) { w->color = v; }, LerpColor);
}
} // namespace

TweenPtr Fade(ui::Image* img, float to, float d) {
    return FadeColor(img, to, d);
}
TweenPtr Fade(ui::Text* text, float to, float d) {
    return FadeColor(text, to, d);
}
TweenPtr Fade(SpriteRenderer* sr, float to, float d) {
    return FadeColor(sr, to, d);
}
TweenPtr Fade(Overlay* o, float to, float d) {
    return FadeColor(o, to, d);
}
// A CanvasGroup is faded through its alpha member, so FadeColor does not fit here.
TweenPtr Fade(ui::CanvasGroup* g, float to, float d) {
    auto w = WeakOf(g);
    return Property<float>(
        AliveOf(w), d, to, [w] { return w->alpha; }, [w](float a) { w->alpha = a; }, LerpF);
}
TweenPtr ColorTo(ui::Image* img, Color to, float d) {
    return ColorOf(img, to, d);
}
TweenPtr ColorTo(ui::Text* text, Color to, float d) {
    return ColorOf(text, to, d);
}
TweenPtr ColorTo(SpriteRenderer* sr, Color to, float d) {
    return ColorOf(sr, to, d);
}

// The amount is not clamped here; an overshooting ease passes the target before settling.
TweenPtr FillAmount(ui::Image* img, float to, float d) {
    auto w = WeakOf(img);
    return Property<float>(
        AliveOf(w), d, to, [w] { return w->fillAmount; }, [w](float v) { w->fillAmount = v; }, LerpF);
}

TweenPtr SpotAngle(Light2D* light, float to, float d) {
    auto w = WeakOf(light);
    return Property<float>(
        AliveOf(w), d, to, [w] { return w->spotAngle; }, [w](float v) { w->spotAngle = v; }, LerpF);
}

TweenPtr TextTo(ui::Text* text, const std::string& to, float d, bool richText, Scramble scramble) {
    auto w = WeakOf(text);
    // Counted once at creation, in visible characters, so markup takes no share of the time.
    const size_t total = ui::VisibleLength(to, richText);
    auto t =
        FunctionTween::Create(d, AliveOf(w), nullptr, [w, to, richText, scramble, total](float e, float raw) {
            // The end sets the text itself, without a cut prefix or scramble digits.
            if (raw >= 1.f) {
                w->SetText(to);
                return;
            }
            // With 10 characters and e = 0.37, 3 are shown. The min covers eases that go above 1.
            size_t shown = std::min(total, size_t(std::floor(e * float(total))));
            std::string s = richText ? ui::RichPrefix(to, shown, true) : [&] {
                // Plain text is cut between code points, since a cut in the UTF-8 bytes could
                // split a character.
                std::u32string cps = ui::DecodeUtf8(to);
                return ui::EncodeUtf8(std::u32string_view(cps).substr(0, shown));
            }();
            if (scramble == Scramble::Digits)
                for (size_t i = shown; i < total; ++i)
                    s += char('0' + Random::Range(0, 9));
            w->SetText(s);
        });
    // Gives an even typing pace unless the caller sets another ease afterwards.
    t->SetEase(Ease::Linear);
    return t;
}

// There is no alive test here; link is what ties the tween to an object. An empty get starts from
// 0 and an empty set is skipped.
TweenPtr Float(GameObject* link, std::function<float()> get, std::function<void(float)> set, float to,
               float d) {
    auto from = std::make_shared<float>();
    return FunctionTween::Create(
        d, nullptr, [from, get] { *from = get ? get() : 0.f; },
        [from, to, set](float e, float) {
            if (set) set(Lerp(*from, to, e));
        },
        link);
}

// The start value is fixed at creation, so no start step is needed.
TweenPtr Value(GameObject* link, float from, float to, float d, std::function<void(float)> set) {
    return FunctionTween::Create(
        d, nullptr, nullptr,
        [from, to, set](float e, float) {
            if (set) set(Lerp(from, to, e));
        },
        link);
}

} // namespace rw::tween
