#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/system/Event.h"

namespace platform {
class TextGraphic;
}

namespace platform::dialogue {

// The text-animation typewriter: shows a text a character at a time in frame time (scaled), waiting
// `waitForNormalChars` seconds per character, `waitMiddle` after , ; : and `waitLong` after . ! ?; markup
// tags appear whole. Skipping shows the rest at once. The text-shown event is raised once per text,
// when its last character is shown.
class Typewriter : public Behaviour {
public:
    Ref<TextGraphic> textObject;  // its object's text when unset
    float waitForNormalChars = 0.03f;
    float waitMiddle = 0.2f;
    float waitLong = 0.6f;
    bool useTypeWriter = true;    // false: every text is shown whole at once

    // Starts showing a text from its first character.
    virtual void ShowText(std::string text);
    // Shows the whole text now (raising text-shown when it was not shown yet).
    virtual void SkipTypewriter();
    // Stops revealing, leaving the shown part as it is.
    void StopShowingText() { _showing = false; }
    bool IsShowingText() const { return _showing; }
    const std::string& FullText() const { return _text; }
    // Bytes of the text shown so far.
    size_t ShownLength() const { return _shown; }

    Event<>& onTextShowed() { return _onTextShowed; }
    Event<>& onTypewriterStart() { return _onTypewriterStart; }

    void Update() override;
    void Deserialize(SceneReader& reader) override;

private:
    TextGraphic* Target() const;
    void Show(size_t bytes);
    void Complete();
    std::string _text;
    size_t _shown = 0;
    double _wait = 0;  // seconds to wait before the next character
    bool _showing = false;
    bool _shownAll = true;
    Event<> _onTextShowed;
    Event<> _onTypewriterStart;
};

}  // namespace platform::dialogue
