/*
 * Lets the dialogue package read and write saved variables as text. InstallDialogueVariables hands
 * it GetText and SetText, which look the variable up in SaveManager on each call and keep no
 * state. A write parses the text by the variable's own type and stores it only when that succeeds.
 */
#include "core/save/DialogueVariablesPort.h"

#include <optional>
#include <string>

#include "core/save/SaveManager.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace Brackenfold::VuvodFramework {

namespace {

std::optional<std::string> GetText(std::string_view key) {
    VariableBase* v = SaveManager::GetPersistentVariableBase(key);
    if (!v) return std::nullopt;
    std::string text = v->Value();
    // Dates are stored in the save's pattern; the dialogue package reads the current culture's.
    if (v->IdType() == TypeData::DateTime)
        if (auto date = PersistentTypeData::Parse<platform::DateTime>(text)) return date->ToString();
    // Also reached by a date whose stored text does not parse; it is returned unchanged.
    return text;
}

// Writes a value of the variable's own type, or refuses the text (nothing stored).
template <typename T>
bool Write(VariableBase& v, const std::optional<T>& value) {
    if (!value) return false;
    v.SetValue(*value);
    return true;
}

bool SetText(std::string_view key, const std::string& text) {
    VariableBase* v = SaveManager::GetPersistentVariableBase(key);
    if (!v) return false;
    // Stays false when a parse fails or no case matches, which leads to the error below.
    bool written = false;
    switch (v->IdType()) {
        case TypeData::Int: written = Write(*v, platform::TryParseInt(text)); break;
        case TypeData::Float: written = Write(*v, platform::TryParseFloat(text)); break;
        case TypeData::Double: written = Write(*v, platform::TryParseDouble(text)); break;
        case TypeData::Bool: written = Write(*v, platform::TryParseBool(text)); break;
        // This optional always holds a value, so any text is accepted, even an empty one.
        case TypeData::String: written = Write(*v, std::optional<std::string>(text)); break;
        case TypeData::DateTime: {
            std::optional<platform::DateTime> date = platform::DateTime::TryParse(text);
            // GetText hands dates out through ToString(), so that form is tried first. The save's
            // own pattern, as in "2025-06-01 08:00:00.0000000", is accepted as a second choice.
            if (!date) date = PersistentTypeData::Parse<platform::DateTime>(text);
            written = Write(*v, date);
            break;
        }
        case TypeData::Null:
            // There is no value type to parse into here, so the text itself is checked and then
            // stored as it stands.
            if (PersistentTypeData::TextFitsTag(text, TypeData::Null)) {
                v->SetValueText(text);
                written = true;
            }
            break;
    }
    if (!written)
        platform::Log::Error("[SaveManager] \"" + text + "\" is no " + PersistentTypeData::Name(v->IdType()) + " for \"" +
                             v->FullPath() + "\"; the saved value is kept.");
    return written;
}

}  // namespace

void InstallDialogueVariables() { platform::dialogue::SaveManagerVariables::Install(GetText, SetText); }

}  // namespace Brackenfold::VuvodFramework
