/*
 * Shows one saved variable in an editor that suits its type and turns each edit into a pending
 * change, without writing to the variable itself. Initialize fills the widgets silently and then
 * attaches the listeners; from there text, flag and date edits all end in markAsChanged, which
 * ticks the save mark and records the text in PendingVariableChanges. Unticking the mark removes
 * that record. Date edits take a longer path, since the date-time is rebuilt from four separate
 * fields on each change. The rows share LastPressed, which keeps one option panel open at a time.
 */
#include "qa/menu/VariableUIElement.h"

#include <vector>

#include "platform/device/Clipboard.h"
#include "platform/device/NativeDialogs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/NumberFormat.h"
#include "qa/menu/PendingVariableChanges.h"
#include "qa/menu/SectionRows.h"

namespace VuvodFramework::Cheats {

using Brackenfold::VuvodFramework::PersistentTypeData;
using Brackenfold::VuvodFramework::VariableBase;
using platform::DateTime;
using platform::device::Clipboard;
using platform::device::NativeDialogs;

NH_REGISTER_COMPONENT(VariableUIElement);

namespace {

// The loop runs one step past the last character so that the final part is pushed too. An empty
// text gives one empty part, and a separator at either end gives an empty part there.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// The whole numbers of a text split at a character; nothing unless there are `count` of them.
std::optional<std::vector<int>> Numbers(const std::string& text, char at, size_t count) {
    std::vector<int> out;
    for (const std::string& part : Split(text, at)) {
        auto n = platform::TryParseInt(part);
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    // Callers index the result without checking its size, so a wrong number of parts must fail
    // here. "2024-3-5" split at '-' with a count of 3 gives 2024, 3 and 5, while "2024-3" gives
    // nothing.
    if (out.size() != count) return std::nullopt;
    return out;
}

std::string Text(const platform::InputFieldBase* field) { return field ? field->text() : std::string(); }
void SetLabel(platform::TextGraphic* label, const std::string& text) {
    if (label) label->SetText(text);
}
using SectionRows::SetShown;

// A text read as the type and written back in its own form; one that does not read stays as it is.
template <typename T>
std::string Normalized(const std::string& text) {
    auto v = PersistentTypeData::Parse<T>(text);
    return v ? PersistentTypeData::ToText(*v) : text;
}

}  // namespace

// These buttons serve whatever type the row holds, so they are hooked here; the listeners that
// depend on the type wait for Initialize.
void VariableUIElement::Awake() {
    if (auto* own = GetComponent<platform::Button>()) Listen(own->onClick(), [this] { OnClickOption(); });
    if (copyValueButton) Listen(copyValueButton->onClick(), [this] { OnClickCopyNoBooleanValue(); });
    if (pasteValueButton) Listen(pasteValueButton->onClick(), [this] { OnClickPasteNoBooleanValue(); });
    if (copyDefaultButton) Listen(copyDefaultButton->onClick(), [this] { OnClickCopyNoBooleanDefault(); });
    if (copyDateButton) Listen(copyDateButton->onClick(), [this] { OnClickCopyDateValue(); });
    if (pasteDateButton) Listen(pasteDateButton->onClick(), [this] { OnClickPasteDateValue(); });
}

void VariableUIElement::OnEnable() { SetShown(Panel.Get(), false); }

void VariableUIElement::Initialize(const VariableBase& variable, bool collectionName, std::optional<std::string> newValue) {
    const TypeData type = variable.IdType();
    const std::string stored = variable.Value();
    // An integer variable X that stores 12 is titled "X (12)". The number is the stored one even
    // when a pending text fills the editor; date-times are titled by name alone.
    SetLabel(title.Get(), (collectionName ? variable.FullPath() : variable.NameVariable()) + (type != TypeData::DateTime ? " (" + stored + ")" : ""));
    SetLabel(description.Get(), variable.Description());
    // Without a pending change the mark is off and locked, so it cannot be ticked by hand; the
    // first edit unlocks it.
    if (selected) {
        selected->SetIsOnWithoutNotify(newValue.has_value());
        selected->SetInteractable(newValue.has_value());
    }
    varType = type;
    // Keeps the stored text, not the pending one, because unticking the mark puts this value back
    // into the text editor.
    originalValue = stored;
    defaultValue = variable.DefaultValue();
    idVariable = variable.IdVariable();
    collection = variable.NameCollection();
    const std::string shown = newValue ? *newValue : originalValue;

    SetShown(Bool.Get(), type == TypeData::Bool);
    SetShown(Date.Get(), type == TypeData::DateTime);
    SetShown(NoBool.Get(), type != TypeData::Bool && type != TypeData::DateTime);
    if (type == TypeData::Bool) {
        if (BoolValue) BoolValue->SetIsOnWithoutNotify(PersistentTypeData::Parse<bool>(shown).value_or(false));
        if (BoolDefValue) BoolDefValue->SetIsOnWithoutNotify(PersistentTypeData::Parse<bool>(defaultValue).value_or(false));
        // Attached after the toggle has its value. The recorded text is "True" or "False".
        if (BoolValue) Listen(BoolValue->onValueChanged(), [this](bool on) { markAsChanged(on ? "True" : "False"); });
    } else if (type == TypeData::DateTime) {
        // A text that does not read as a date-time shows the default DateTime; nothing is recorded
        // until the user edits a field.
        ShowDate(PersistentTypeData::Parse<DateTime>(shown).value_or(DateTime()));
        SetLabel(DateDefValue.Get(), defaultValue);
        if (dateButton) Listen(dateButton->onClick(), [this] { onClickDate(); });
        if (timeButton) Listen(timeButton->onClick(), [this] { onClickTime(); });
        // Seconds and milliseconds are typed, so each change of their text records the whole
        // date-time again. Date and time come from the pickers, which record when they answer.
        if (seconds) Listen(seconds->onValueChanged(), [this](const std::string&) { onValueChangedDate(); });
        if (milliseconds) Listen(milliseconds->onValueChanged(), [this](const std::string&) { onValueChangedDate(); });
    } else {
        using Content = platform::InputFieldBase::ContentType;
        if (NoBoolValue)
            NoBoolValue->SetContentType(type == TypeData::Int ? Content::IntegerNumber
                                        : type == TypeData::Float || type == TypeData::Double ? Content::DecimalNumber
                                                                                              : Content::Standard);
        AssignValue(shown, defaultValue);
        if (NoBoolValue) Listen(NoBoolValue->onValueChanged(), [this](const std::string& text) { markAsChanged(text); });
    }
    // markAsChanged ticks this toggle without notifying, so the listener does not run for marks
    // set by an edit.
    if (selected) Listen(selected->onValueChanged(), [this](bool on) { onSelectedToSave(on); });
}

// The value and the default are normalized alike, so that they can be compared by eye. Neither the
// pending record nor originalValue is touched here.
void VariableUIElement::AssignValue(const std::string& value, const std::string& defaultText) {
    std::string v = value, d = defaultText;
    switch (varType) {
        case TypeData::Int: v = Normalized<int32_t>(value), d = Normalized<int32_t>(defaultText); break;
        case TypeData::Float: v = Normalized<float>(value), d = Normalized<float>(defaultText); break;
        case TypeData::Double: v = Normalized<double>(value), d = Normalized<double>(defaultText); break;
        case TypeData::DateTime: v = Normalized<DateTime>(value), d = Normalized<DateTime>(defaultText); break;
        // Flags have toggles of their own, so the text widgets are left alone.
        case TypeData::Bool: return;
        default: break;  // texts, and records as their JSON text
    }
    if (NoBoolValue) NoBoolValue->SetTextWithoutNotify(v);
    SetLabel(NoBoolDefValue.Get(), d);
}

// Every editor ends here. The mark is unlocked and ticked silently, then the text is recorded as
// given, without checking that it reads as the row's type.
void VariableUIElement::markAsChanged(const std::string& text) {
    if (selected) {
        selected->SetInteractable(true);
        selected->SetIsOnWithoutNotify(true);
    }
    PendingVariableChanges::Record(idVariable, collection, text);
}

// Turning the mark off drops the pending change and locks the mark until the next edit.
// AssignValue then restores a text row without notifying; a notifying write would reach
// markAsChanged and record the value again.
void VariableUIElement::onSelectedToSave(bool on) {
    if (on) {
        if (selected) selected->SetInteractable(true);
        return;
    }
    PendingVariableChanges::Remove(idVariable);
    if (selected) selected->SetInteractable(false);
    // Boolean and date rows keep what they show.
    if (varType != TypeData::Bool && varType != TypeData::DateTime) AssignValue(originalValue, defaultValue);
}

// Writes the parts without leading zeros, so 5 March 2024 at 14:05 shows as "2024-3-5" and "14:5",
// which Numbers splits again. `date` keeps the value as the pickers' fallback; edits made through
// the fields do not update it.
void VariableUIElement::ShowDate(const DateTime& value) {
    date = value;
    SetLabel(dateText.Get(), std::to_string(value.Year()) + "-" + std::to_string(value.Month()) + "-" + std::to_string(value.Day()));
    SetLabel(timeText.Get(), std::to_string(value.Hour()) + ":" + std::to_string(value.Minute()));
    if (seconds) seconds->SetTextWithoutNotify(std::to_string(value.Second()));
    if (milliseconds) milliseconds->SetTextWithoutNotify(std::to_string(value.Millisecond()));
}

std::string VariableUIElement::DateEditText() const {
    const std::string d = dateText ? dateText->text() : std::string(), t = timeText ? timeText->text() : std::string();
    const std::string s = Text(seconds.Get()), ms = Text(milliseconds.Get());
    const auto ymd = Numbers(d, '-', 3), hm = Numbers(t, ':', 2);
    const auto sec = platform::TryParseInt(s), milli = platform::TryParseInt(ms);
    // Milliseconds need their own range test because IsValid is given only the parts down to
    // seconds. "2024-3-5", "14:30", "7" and "250" give 2024-03-05 14:30:07.2500000.
    if (ymd && hm && sec && milli && *milli >= 0 && *milli < 1000 &&
        DateTime::IsValid((*ymd)[0], (*ymd)[1], (*ymd)[2], (*hm)[0], (*hm)[1], *sec))
        return PersistentTypeData::ToText(DateTime((*ymd)[0], (*ymd)[1], (*ymd)[2], (*hm)[0], (*hm)[1], *sec, *milli));
    // With "x" in the seconds field the result is "2024-3-5 14:30:x.250", so the unfinished input
    // is still what gets recorded.
    return d + " " + t + ":" + s + "." + ms;
}

void VariableUIElement::onValueChangedDate() { markAsChanged(DateEditText()); }

void VariableUIElement::onClickDate() {
    // The picker opens on the date now shown, which may be newer than `date`. Both sources hold
    // three numbers, as the indexing below needs.
    const auto ymd = Numbers(dateText ? dateText->text() : std::string(), '-', 3).value_or(std::vector<int>{date.Year(), date.Month(), date.Day()});
    // The answer may arrive after the row is gone, so the callback tests a Ref instead of relying
    // on `this`.
    NativeDialogs::ShowDatePicker(ymd[0], ymd[1], ymd[2], [self = platform::Ref<VariableUIElement>(this)](int y, int m, int d) {
        if (!self) return;
        // The label must change before the recording call, because DateEditText reads the date
        // back from it.
        SetLabel(self->dateText.Get(), std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d));
        self->onValueChangedDate();
    });
}

// Works like onClickDate on hours and minutes; the seconds and milliseconds fields keep their
// texts and go into the recorded value.
void VariableUIElement::onClickTime() {
    const auto hm = Numbers(timeText ? timeText->text() : std::string(), ':', 2).value_or(std::vector<int>{date.Hour(), date.Minute()});
    NativeDialogs::ShowTimePicker(hm[0], hm[1], [self = platform::Ref<VariableUIElement>(this)](int h, int m) {
        if (!self) return;
        SetLabel(self->timeText.Get(), std::to_string(h) + ":" + std::to_string(m));
        self->onValueChangedDate();
    });
}

void VariableUIElement::OnClickOption() {
    if (LastPressed.Get() == this) CloseOption();
    else OpenOption();
}

void VariableUIElement::OpenOption() {
    // Hiding comes before showing, so the panel ends up open even when this row was already the
    // last one pressed.
    if (LastPressed) SetShown(LastPressed->Panel.Get(), false);
    SetShown(Panel.Get(), true);
    LastPressed = this;
}

void VariableUIElement::CloseOption() {
    SetShown(Panel.Get(), false);
    LastPressed.Reset();
}

// Copies what the field shows, including an edit that is still pending.
void VariableUIElement::OnClickCopyNoBooleanValue() { Clipboard::SetText(Text(NoBoolValue.Get())); }

void VariableUIElement::OnClickPasteNoBooleanValue() {
    // Uses the notifying SetText, so the listener from Initialize records the paste like typed
    // input.
    if (NoBoolValue) NoBoolValue->SetText(Clipboard::Text());
}

void VariableUIElement::OnClickCopyNoBooleanDefault() { Clipboard::SetText(NoBoolDefValue ? NoBoolDefValue->text() : std::string()); }

// The copy is the form the edit records, so a paste gives back the same date and time.
void VariableUIElement::OnClickCopyDateValue() { Clipboard::SetText(DateEditText()); }

void VariableUIElement::OnClickPasteDateValue() {
    const auto pasted = PersistentTypeData::Parse<DateTime>(Clipboard::Text());
    if (!pasted) return;
    // ShowDate fills the fields without notifying, so the paste has to be recorded by the call
    // after it.
    ShowDate(*pasted);
    onValueChangedDate();
}

void VariableUIElement::Deserialize(platform::SceneReader& r) {
    r.ReadRef("selected", selected);
    r.ReadRef("title", title);
    r.ReadRef("description", description);
    r.ReadRef("NoBool", NoBool);
    r.ReadRef("NoBoolValue", NoBoolValue);
    r.ReadRef("NoBoolDefValue", NoBoolDefValue);
    r.ReadRef("Date", Date);
    r.ReadRef("dateButton", dateButton);
    r.ReadRef("dateText", dateText);
    r.ReadRef("timeButton", timeButton);
    r.ReadRef("timeText", timeText);
    r.ReadRef("seconds", seconds);
    r.ReadRef("milliseconds", milliseconds);
    r.ReadRef("DateDefValue", DateDefValue);
    r.ReadRef("Bool", Bool);
    r.ReadRef("BoolValue", BoolValue);
    r.ReadRef("BoolDefValue", BoolDefValue);
    r.ReadRef("Panel", Panel);
    r.ReadRef("copyValueButton", copyValueButton);
    r.ReadRef("pasteValueButton", pasteValueButton);
    r.ReadRef("copyDefaultButton", copyDefaultButton);
    r.ReadRef("copyDateButton", copyDateButton);
    r.ReadRef("pasteDateButton", pasteDateButton);
}

}  // namespace VuvodFramework::Cheats
