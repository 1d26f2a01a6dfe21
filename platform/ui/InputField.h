#pragma once
#include "platform/ui/Text.h"
#include <string>

#include "platform/ui/Selectable.h"

namespace platform {


// A text the player edits. Selecting it starts editing (and shows the soft keyboard unless the field
// asks to hide it); typed characters are checked against its content type and length limit; return
// submits a single-line field; deselecting ends editing with onEndEdit. A password field shows
// asterisks and never puts its text in the log.
class InputFieldBase : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    const std::string& text() const { return _text; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType t);
    LineType lineType() const { return _lineType; }
    void SetLineType(LineType t) { _lineType = t; }
    bool multiLine() const { return _lineType != LineType::SingleLine; }
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool v) { _readOnly = v; }
    char asteriskChar() const { return _asteriskChar; }
    TextGraphic* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(TextGraphic* t) { _textComponent = t; UpdateLabel(); }
    Graphic* placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* g) { _placeholder = g; UpdateLabel(); }
    // The placeholder's text when it is a text element.
    std::string placeholderText() const;

    SceneEvent<std::string>& onValueChanged() { return _onValueChanged; }
    SceneEvent<std::string>& onEndEdit() { return _onEndEdit; }
    SceneEvent<std::string>& onSubmit() { return _onSubmit; }
    SceneEvent<std::string>& onSelect() { return _onSelectEvent; }
    SceneEvent<std::string>& onDeselect() { return _onDeselectEvent; }

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed text as a keyboard delivers it ('\b' deletes, '\n' submits a single-line field).
    void ProcessTyped(const std::string& typed);
    // Whether a character may be added at the end of the current text.
    bool IsValidChar(char c) const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void Update() override;
    void OnDisable() override;
    void Deserialize(SceneReader& reader) override;

protected:
    // Whether the platform's soft keyboard stays hidden for this field.
    virtual bool softKeyboardHidden() const = 0;

private:
    void Set(std::string value, bool notify);
    void UpdateLabel();
    void Submit();
    std::string _text;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    int _characterLimit = 0;
    bool _readOnly = false;
    char _asteriskChar = '*';
    bool _focused = false;
    Ref<TextGraphic> _textComponent;
    Ref<Graphic> _placeholder;
    SceneEvent<std::string> _onValueChanged, _onEndEdit, _onSubmit, _onSelectEvent, _onDeselectEvent;
};

// The engine's basic input field.
class InputField : public InputFieldBase {
public:
    bool shouldHideMobileInput() const { return _shouldHideMobileInput; }
    void SetShouldHideMobileInput(bool v) { _shouldHideMobileInput = v; }
    void Deserialize(SceneReader& reader) override;

protected:
    bool softKeyboardHidden() const override { return _shouldHideMobileInput; }

private:
    bool _shouldHideMobileInput = false;
};

// The rich-text input field.
class RichInputField : public InputFieldBase {
public:
    bool shouldHideSoftKeyboard() const { return _shouldHideSoftKeyboard; }
    void SetShouldHideSoftKeyboard(bool v) { _shouldHideSoftKeyboard = v; }
    bool richText() const { return _richText; }
    void SetRichText(bool v) { _richText = v; }
    void Deserialize(SceneReader& reader) override;

protected:
    bool softKeyboardHidden() const override { return _shouldHideSoftKeyboard; }

private:
    bool _shouldHideSoftKeyboard = false;
    bool _richText = true;
};

}  // namespace platform
