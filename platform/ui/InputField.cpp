/*
 * Holds the text of an input field and sends each change through Set, which filters it by content
 * type and length, stores it, refreshes label and placeholder, and raises onValueChanged on
 * request. Selecting, clicking or submitting an idle field calls ActivateInputField, after which
 * Update passes typed characters to ProcessTyped. A submitting return, deselection and disabling
 * end in DeactivateInputField, which raises onEndEdit. The shared _focused flag gates both ends:
 * while it is false, typed text is ignored and ending does nothing.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Input.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace platform {

NH_REGISTER_COMPONENT(InputField);
NH_REGISTER_COMPONENT(RichInputField);

namespace {
// In UTF-8 each code point has exactly one byte that is not of the form 10xxxxxx, so counting
// those bytes counts code points: "é" is 0xC3 0xA9 and adds one.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
// The first `count` code points.
std::string FirstCodePoints(const std::string& s, size_t count) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The cut falls just before the byte that starts the next code point, so no character
            // is split: "aéb" with count 2 returns at i = 3 with "aé".
            if (n == count) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

void InputFieldBase::SetContentType(ContentType t) {
    _contentType = t;
    if (t == ContentType::IntegerNumber || t == ContentType::DecimalNumber || t == ContentType::Pin || t == ContentType::Password ||
        t == ContentType::EmailAddress || t == ContentType::Name || t == ContentType::Alphanumeric)
        _lineType = LineType::SingleLine;
    // Filters the stored text again under the new type. The label is refreshed even when the text
    // stays the same, as when a switch to Password changes only what is shown.
    Set(_text, false);
}

void InputFieldBase::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    Set(_text, false);
}

// Judges c as if appended to _text, so callers that check against other text must put that text
// into _text first.
bool InputFieldBase::IsValidChar(char c) const {
    const std::string& t = _text;
    auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    switch (_contentType) {
        case ContentType::IntegerNumber:
            return digit(c) || (c == '-' && t.empty());
        case ContentType::DecimalNumber:
            return digit(c) || (c == '-' && t.empty()) || (c == '.' && t.find('.') == std::string::npos);
        case ContentType::Pin:
            return digit(c);
        case ContentType::Alphanumeric:
            return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
        case ContentType::Name:
            return std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '\'' || c == '-' || static_cast<unsigned char>(c) >= 0x80;
        case ContentType::EmailAddress:
            return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("@.!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
        default:
            return c != '\n' || multiLine();
    }
}

void InputFieldBase::Set(std::string value, bool notify) {
    // Checked character by character, as if typed, for the restricted content types.
    std::string checked;
    if (_contentType == ContentType::Standard || _contentType == ContentType::Autocorrected || _contentType == ContentType::Password ||
        _contentType == ContentType::Custom) {
        checked = std::move(value);
        if (!multiLine()) std::erase(checked, '\n');
    } else {
        // IsValidChar reads _text, so the accepted prefix is built up there and the old text put
        // back for the comparison below. A DecimalNumber given "-1.2.3" keeps "-1.23", the second
        // point being refused.
        std::string saved = std::move(_text);
        _text.clear();
        for (char c : value)
            if (IsValidChar(c)) _text += c;
        checked = std::move(_text);
        _text = std::move(saved);
    }
    if (_characterLimit > 0 && CodePoints(checked) > static_cast<size_t>(_characterLimit)) checked = FirstCodePoints(checked, static_cast<size_t>(_characterLimit));
    // An unchanged text raises no event, which also ends the recursion when a listener sets the
    // same text again.
    if (checked == _text) {
        UpdateLabel();
        return;
    }
    _text = std::move(checked);
    if (_focused) TouchScreenKeyboard::SetText(_text);
    UpdateLabel();
    if (notify) _onValueChanged.Invoke(_text);
}

std::string InputFieldBase::placeholderText() const {
    auto* t = dynamic_cast<TextGraphic*>(_placeholder.Get());
    return t ? t->text() : std::string();
}

void InputFieldBase::UpdateLabel() {
    if (TextGraphic* label = _textComponent.Get()) {
        if (_contentType == ContentType::Password) label->SetText(std::string(CodePoints(_text), _asteriskChar));
        else label->SetText(_text);
    }
    if (Graphic* ph = _placeholder.Get()) ph->SetEnabled(_text.empty());
}

void InputFieldBase::ActivateInputField() {
    if (_focused || !isActiveAndEnabled() || !IsInteractable() || _readOnly) return;
    _focused = true;
    if (!softKeyboardHidden()) TouchScreenKeyboard::Open(_text);
}

void InputFieldBase::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that ends editing again is stopped by the check
    // above and onEndEdit is not raised twice.
    _focused = false;
    if (!softKeyboardHidden()) TouchScreenKeyboard::Hide(TouchScreenKeyboard::Status::Done);
    _onEndEdit.Invoke(_text);
}

void InputFieldBase::Submit() {
    _onSubmit.Invoke(_text);
    DeactivateInputField();
}

void InputFieldBase::ProcessTyped(const std::string& typed) {
    if (!_focused || _readOnly) return;
    // Edits collect in a copy that reaches Set once, so a call raises onValueChanged at most once
    // for its whole batch: "ab\b" typed into an empty Standard field gives "a".
    std::string next = _text;
    for (char c : typed) {
        if (c == '\b') {
            PopCodePoint(next);
            continue;
        }
        if (c == '\n' || c == '\r') {
            if (_lineType != LineType::MultiLineNewline) {
                // Stored first so that onSubmit and onEndEdit get the final value; characters
                // after the return are dropped.
                Set(next, true);
                Submit();
                return;
            }
            c = '\n';
        }
        std::string saved = _text;
        _text = next;
        bool ok = IsValidChar(c);
        _text = saved;
        if (!ok) continue;
        if (_characterLimit > 0 && CodePoints(next) >= static_cast<size_t>(_characterLimit) && (static_cast<unsigned char>(c) & 0xC0) != 0x80) continue;
        next += c;
    }
    Set(next, true);
}

void InputFieldBase::Update() {
    if (_focused && !Input::inputString().empty()) ProcessTyped(Input::inputString());
}

void InputFieldBase::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputFieldBase::OnSubmit(BaseEventData&) {
    if (_focused) Submit();
    else ActivateInputField();
}

void InputFieldBase::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    _onSelectEvent.Invoke(_text);
    ActivateInputField();
}

void InputFieldBase::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    _onDeselectEvent.Invoke(_text);
    Selectable::OnDeselect(e);
}

void InputFieldBase::OnDisable() {
    // Without this the field would stay focused while disabled, and ActivateInputField would
    // return early once it is enabled again.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputFieldBase::Deserialize(SceneReader& r) {
    Selectable::Deserialize(r);
    r.Read("contentType", _contentType);
    r.Read("lineType", _lineType);
    r.Read("characterLimit", _characterLimit);
    r.Read("readOnly", _readOnly);
    r.ReadRef("textComponent", _textComponent);
    r.ReadRef("placeholder", _placeholder);
    std::string t;
    // Read after the type, line type, limit and both references, since Set filters by the first
    // three and UpdateLabel writes to the others. Loading raises no onValueChanged.
    if (r.Read("text", t)) Set(t, false);
    r.ReadEvent("onValueChanged", _onValueChanged);
    r.ReadEvent("onEndEdit", _onEndEdit);
    r.ReadEvent("onSubmit", _onSubmit);
    r.ReadEvent("onSelect", _onSelectEvent);
    r.ReadEvent("onDeselect", _onDeselectEvent);
}

void InputField::Deserialize(SceneReader& r) {
    InputFieldBase::Deserialize(r);
    r.Read("shouldHideMobileInput", _shouldHideMobileInput);
}

void RichInputField::Deserialize(SceneReader& r) {
    InputFieldBase::Deserialize(r);
    r.Read("shouldHideSoftKeyboard", _shouldHideSoftKeyboard);
    r.Read("richText", _richText);
}

}  // namespace platform
