#pragma once
#include "platform/Component.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signal.h"
#include <string>
#include <vector>

namespace rw {

// Prints a text into the ui::Text of its object one character at a time, in scaled game
// time: secondsPerCharacter each, punctuationFactor times as long after . , ! ? 。 、 ！ ？.
// Markup is kept whole (the shown prefix always closes its open tags); <delay=S> pauses S
// seconds at its place and is not shown. After each character onCharacterPrinted gets it;
// when all is shown onTextPrinted fires once (also after FinishNow).
class Typewriter : public Component {
public:
    float secondsPerCharacter = 0.02f;
    float punctuationFactor = 4.f;
    ui::Signal<const std::string&> onCharacterPrinted;
    ui::Signal<> onTextPrinted;

    void Play(const std::string& text);
    void FinishNow();
    bool isPrinting() const { return playing_ && !finished_; }
    bool isFinished() const { return finished_; }
    size_t printedCount() const { return printed_; }
    size_t totalCount() const { return chars_.size(); }
    const std::string& text() const { return clean_; } // without delay tags

    void Update() override;
    void Advance(float dt); // Update calls this with the scaled frame time

private:
    void Show();
    float PauseAfter(size_t printedSoFar) const;
    std::string clean_;
    std::vector<std::string> chars_;
    std::vector<ui::DelayMark> delays_;
    size_t printed_ = 0;
    float clock_ = 0, nextAt_ = 0;
    bool playing_ = false, finished_ = false;
    unsigned generation_ = 0;
};

} // namespace rw
