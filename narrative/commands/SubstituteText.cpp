/*
 * Expands the tags of a text in two stages: repeated regex passes that replace localization keys
 * and variable names, then one run of the string substituter over the result. Each pass hands a
 * match to the helper for its kind, and a value brought in by one pass is searched again by the
 * next.
 */
#include "narrative/commands/SubstituteText.h"

#include <optional>

#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/StringSubstituter.h"
#include "platform/system/Log.h"
#include "platform/system/Regex.h"
#include "shell/localization/Localization.h"

namespace platform::dialogue {

namespace {
const Regex& TagPattern() {
    static const Regex pattern(SubstituteText::SubstituteVariableRegexString);
    return pattern;
}
const Regex& GuidPattern() {
    static const Regex pattern("[a-f0-9]{8}(?:-[a-f0-9]{4}){3}-[a-f0-9]{12}");
    return pattern;
}

// A Private variable that has no value falls through to the saved lookup. The last resort uses
// square brackets, which the tag pattern does not match, so later passes leave an unresolved name
// alone.
std::string VariableTag(const std::string& name, const Flowchart* flowchart) {
    if (flowchart)
        for (const Variable& v : flowchart->Variables())
            if (v.scope == VariableScope::Private && v.key == name) {
                if (auto value = flowchart->GetValue(v.key)) return ValueText(*value);
            }
    const Regex::Match guid = GuidPattern().FirstMatch(name);
    if (guid.Success)
        if (std::optional<std::string> saved = SaveManagerVariables::Get(guid.Value)) return *saved;
    return "[$" + name + "]";
}

std::string LocalizationTag(const std::string& key) {
    if (!Lexmere::Localization::Instance()) {
        Log::Info("No existe un archivo de configuracion de Lexmere!!!!!");
        return "[%" + key + "]";
    }
    if (Lexmere::Localization::KeyExist(key)) return Lexmere::Localization::Get(key);
    return "[%" + key + "]";
}

bool AnyTag(const std::string& text) {
    for (const Regex::Match& m : TagPattern().Matches(text))
        if (m.Length > 0) return true;
    return false;
}
}  // namespace

std::string SubstituteText::SubstituteVariables(std::string_view input, const Flowchart* flowchart) {
    std::string text(input);
    bool changed = false;
    // Taken from the untouched input, before any pass, and overwritten by the next call, so a
    // caller has to read it before expanding another text.
    successMatch = AnyTag(text);
    for (int pass = 0; pass < MaxPasses && AnyTag(text); ++pass) {
        // If KEY's text is "Hi {$n}" and n holds "Ann", the first pass turns {%KEY} into "Hi {$n}"
        // and the second gives "Hi Ann".
        std::string next = TagPattern().Replace(text, [&](const Regex::Match& m) -> std::string {
            if (m.Groups.size() > 2 && m.Groups[2].Success) return VariableTag(m.Groups[2].Value, flowchart);
            if (m.Groups.size() > 1 && m.Groups[1].Success) return LocalizationTag(m.Groups[1].Value);
            return m.Value;
        });
        if (next == text) break;
        text = std::move(next);
        changed = true;
    }
    const StringSubstituter substituter(SubstituterDepth);
    if (substituter.SubstituteStrings(text)) changed = true;
    return changed ? text : std::string(input);
}

}  // namespace platform::dialogue
