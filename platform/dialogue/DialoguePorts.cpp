/*
 * Holds the callbacks through which the dialogue package reaches saved variables, localized text
 * and named say dialogs, and answers a query with an empty result while its callback is not set.
 */
#include "platform/dialogue/DialoguePorts.h"

namespace platform::dialogue {

namespace {
struct Ports {
    SaveManagerVariables::Getter get;
    SaveManagerVariables::Setter set;
    TextTable::Lookup text;
    SayDialogLookup::Lookup sayDialog;
};
Ports& P() {
    // Built on first use, so an Install that runs during the static initialization of another
    // source finds it ready.
    static Ports ports;
    return ports;
}
}  // namespace

void SaveManagerVariables::Install(Getter get, Setter set) {
    P().get = std::move(get);
    P().set = std::move(set);
}
bool SaveManagerVariables::Installed() { return static_cast<bool>(P().get); }
std::optional<std::string> SaveManagerVariables::Get(std::string_view key) {
    // Calling an empty std::function throws std::bad_function_call, so the port is tested before
    // the call.
    return P().get ? P().get(key) : std::nullopt;
}
bool SaveManagerVariables::Set(std::string_view key, const std::string& valueText) {
    return P().set && P().set(key, valueText);
}

void TextTable::Install(Lookup lookup) { P().text = std::move(lookup); }
bool TextTable::Installed() { return static_cast<bool>(P().text); }
std::optional<std::string> TextTable::Find(std::string_view id) { return P().text ? P().text(id) : std::nullopt; }
std::string TextTable::GetLocalizedString(std::string_view id) { return Find(id).value_or(std::string()); }

void SayDialogLookup::Install(Lookup lookup) { P().sayDialog = std::move(lookup); }
bool SayDialogLookup::Installed() { return static_cast<bool>(P().sayDialog); }
SayDialog* SayDialogLookup::Find(const std::string& name) { return P().sayDialog ? P().sayDialog(name) : nullptr; }

}  // namespace platform::dialogue
