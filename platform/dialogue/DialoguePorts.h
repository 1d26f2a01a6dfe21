#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::dialogue {

class SayDialog;

// Ports of the dialogue package, filled by the higher layers when they are installed (the platform
// knows neither the game's save, nor its localization, nor its dialogue registry). Unfilled, each
// answers "none" and the package goes on without it.

// The game's saved variables, for flowchart variables of the SaveManager scope: a key is the saved
// variable's address (its GUID, or "Collection:Name"); values cross as text.
class SaveManagerVariables {
public:
    using Getter = std::function<std::optional<std::string>(std::string_view key)>;
    using Setter = std::function<bool(std::string_view key, const std::string& valueText)>;
    static void Install(Getter get, Setter set);
    static bool Installed();
    // The saved value's text; nullopt when the port is unfilled or the key names no saved variable.
    static std::optional<std::string> Get(std::string_view key);
    // False when the port is unfilled or the save refused the value.
    static bool Set(std::string_view key, const std::string& valueText);
};

// The game's text table: the localized text of a text id.
class TextTable {
public:
    using Lookup = std::function<std::optional<std::string>(std::string_view id)>;
    static void Install(Lookup lookup);
    static bool Installed();
    static std::optional<std::string> Find(std::string_view id);
    // The localized text, or "" when the id has none (or the port is unfilled).
    static std::string GetLocalizedString(std::string_view id);
};

// Where say commands take their say dialog by name (the character's preferred dialog, or
// "_DefaultSay_"): the game's dialogue registry. Unfilled, the active say dialog or the first one
// created is used.
class SayDialogLookup {
public:
    using Lookup = std::function<SayDialog*(const std::string& name)>;
    static void Install(Lookup lookup);
    static bool Installed();
    static SayDialog* Find(const std::string& name);
};

}  // namespace platform::dialogue
