#include "platform/dialogue/Typewriter.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(Typewriter);

TextGraphic* Typewriter::Target() const {
    if (TextGraphic* t = textObject.Get()) return t;
    return GetComponent<TextGraphic>();
}

void Typewriter::Show(size_t bytes) {
    _shown = bytes;
    if (TextGraphic* t = Target()) t->SetText(_text.substr(0, bytes));
}

void Typewriter::Complete() {
    _showing = false;
    if (_shownAll) return;
    _shownAll = true;
    _onTextShowed.Raise();
}

void Typewriter::ShowText(std::string text) {
    _text = std::move(text);
    _wait = 0;
    _shownAll = false;
    if (!useTypeWriter || _text.empty()) {
        Show(_text.size());
        Complete();
        return;
    }
    _showing = true;
    Show(0);
    _onTypewriterStart.Raise();
}

void Typewriter::SkipTypewriter() {
    if (_shownAll) return;
    Show(_text.size());
    Complete();
}

void Typewriter::Update() {
    if (!_showing) return;
    _wait -= Time::deltaTime();
    size_t shown = _shown;
    const bool rich = Target() && Target()->richText();
    while (_wait <= 0 && shown < _text.size()) {
        const char c = _text[shown];
        if (rich && c == '<') {
            size_t close = _text.find('>', shown);
            if (close != std::string::npos) {
                shown = close + 1;
                continue;
            }
        }
        ++shown;
        while (shown < _text.size() && (static_cast<unsigned char>(_text[shown]) & 0xC0) == 0x80) ++shown;
        _wait += c == '.' || c == '!' || c == '?' ? waitLong : c == ',' || c == ';' || c == ':' ? waitMiddle : waitForNormalChars;
    }
    if (shown != _shown) Show(shown);
    if (_shown >= _text.size()) Complete();
}

void Typewriter::Deserialize(SceneReader& r) {
    r.ReadRef("textObject", textObject);
    r.Read("waitForNormalChars", waitForNormalChars);
    r.Read("waitMiddle", waitMiddle);
    r.Read("waitLong", waitLong);
    r.Read("useTypeWriter", useTypeWriter);
}

}  // namespace platform::dialogue
