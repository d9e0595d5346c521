/*
 * Reveals a text by comparing a running clock with the time the next character is due. Play strips
 * the delay tags and resets the state, Advance prints what is due, and Show redraws the label from
 * printed_. Handlers may call back into Play or FinishNow, which generation_ lets Advance notice.
 */
#include "platform/Typewriter.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace rw {

namespace {
bool IsPause(const std::string& c) {
    return c == "." || c == "," || c == "!" || c == "?" || c == "。" || c == "、" || c == "！" || c == "？";
}
} // namespace

void Typewriter::Play(const std::string& text) {
    ++generation_;
    delays_.clear();
    clean_ = ui::StripDelayTags(text, &delays_);
    chars_ = ui::VisibleCharacters(clean_);
    printed_ = 0;
    clock_ = 0;
    nextAt_ = PauseAfter(0); // a delay tag before the first character
    playing_ = true;
    finished_ = false;
    Show();
}

float Typewriter::PauseAfter(size_t printedSoFar) const {
    float t = 0;
    for (const auto& d : delays_)
        if (d.afterVisible == printedSoFar) t += d.seconds;
    return t;
}

void Typewriter::Show() {
    if (auto* label = gameObject()->GetComponent<ui::Text>())
        label->SetPrintedText(ui::RichPrefix(clean_, printed_), clean_);
    else
        Log::WarnOnce("Typewriter on " + gameObject()->name + " has no ui::Text to print into");
}

void Typewriter::Update() {
    Advance(Time::deltaTime);
}

void Typewriter::Advance(float dt) {
    if (!playing_ || finished_) return;
    clock_ += dt;
    auto self = weakAs(this);
    const unsigned gen = generation_;
    while (printed_ < chars_.size() && clock_ >= nextAt_) {
        const std::string c = chars_[printed_];
        ++printed_;
        float wait = secondsPerCharacter * (IsPause(c) ? punctuationFactor : 1.f);
        // Counted from the due time, not from the clock, so slow frames lose nothing: at 0.02
        // seconds per character, a first step of 0.05 prints the ones due at 0, 0.02 and 0.04.
        nextAt_ += wait + PauseAfter(printed_);
        Show();
        onCharacterPrinted.Invoke(c);
        if (!self || gen != generation_ || finished_) return; // destroyed, replayed or finished by a handler
    }
    if (printed_ >= chars_.size() && !finished_) {
        // Set before the signal, so a handler that calls Play keeps its fresh state.
        finished_ = true;
        onTextPrinted.Invoke();
    }
}

void Typewriter::FinishNow() {
    if (!playing_ || finished_) return;
    ++generation_;
    printed_ = chars_.size();
    Show();
    finished_ = true;
    onTextPrinted.Invoke();
}

} // namespace rw
