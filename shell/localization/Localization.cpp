/*
 * Loads one Localization asset as the process-wide settings and answers text lookups in the
 * selected language. The first HasInstance call that finds the asset resolves its stored paths,
 * builds the code map and picks a language; later calls reuse the object. Selecting a language
 * swaps fonts and texts, stores the code and raises Localize, to which text components subscribe
 * through AddOnLocalizeEvent. A lookup goes from GetText through IndexObject to a LanguageObject,
 * and the result then runs through SubstituteVariables, which expands references to other keys,
 * saved variables and numbered arguments.
 */
#include "shell/localization/Localization.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "core/save/SaveManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "platform/system/Regex.h"
#include "platform/system/TextCase.h"
#include "shell/localization/LanguageDetect.h"
#include "shell/localization/SystemLanguage.h"
#include "shell/localization/TextReplace.h"

namespace Lexmere {

NH_REGISTER_ASSET(Localization);

using Brackenfold::VuvodFramework::SaveManager;
using platform::Log;
using platform::Preferences;
using platform::Resources;

namespace {

// State shared by the static methods. The code map gives the language index for each single code
// and is rebuilt by Prepare, so it belongs to the instance loaded at that moment.
struct ProcessState {
    platform::Ref<Localization> instance;
    std::unordered_map<std::string, int> languagesCodes;
    platform::Event<> onLanguageChanged;
};
ProcessState& P() {
    static ProcessState s;
    return s;
}

constexpr std::string_view kLegacyLanguageKey = "currentLanguage";
constexpr std::string_view kLegacySavedLanguageKey = "SAVED_LANGUAGE";

// References inside texts, by capture group: 1 {%key}; 2 {$guid}; 3 {$collection:variable} with 4 and 5 its
// parts; 6 {$global} (not starting with a digit); 7 {$n}.
const platform::Regex& ReferencePattern() {
    // Compiled once and reused. The GUID form has to stand before the global one: a GUID that
    // starts with a letter also fits group 6 and would otherwise be looked up as a global's name.
    static const platform::Regex pattern(
        R"((?:{%([^{}%\s]+)})|(?:{\$([a-f0-9]{8}(?:-[a-f0-9]{4}){3}-[a-f0-9]{12})}|(?:{\$(([^{:}\$\s]+):([^{:}\$\s]+)))})|(?:{\$(?!\d)([^{:}\$\s]+)})|(?:{\$(\d+)}))");
    return pattern;
}

// A long text is named in a log line by its start.
std::string Shortened(std::string_view text) {
    constexpr size_t kShown = 80;
    if (text.size() <= kShown) return std::string(text);
    // The cut counts bytes. If a two-byte character fills bytes 79 and 80, byte 80 is a
    // continuation byte, so the cut moves back to 79 and the character is left out whole.
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return std::string(text.substr(0, cut)) + "...";
}

bool AnyMatch(const std::vector<platform::Regex::Match>& matches) {
    // The same test as in the replacement loop of SubstituteVariables; if they differed, a pass
    // could run with nothing to replace.
    return std::any_of(matches.begin(), matches.end(), [](const auto& m) { return m.Success && m.Length > 0; });
}

const std::string* GroupValue(const platform::Regex::Match& m, size_t group) {
    // The pointer leads into the match, so it is valid only as long as the match is.
    return group < m.Groups.size() && m.Groups[group].Success ? &m.Groups[group].Value : nullptr;
}

// "pt,pt-BR" gives "pt"; without a comma, find returns npos and the whole string is taken.
std::string FirstCode(std::string_view codes) { return std::string(codes.substr(0, codes.find(','))); }

// The font asset for a project path below "Resources/" (none when the path is empty or has no such part).
template <typename T>
T* LoadFontAt(const platform::Ref<T>& old, const platform::Ref<T>& fallback, const std::string& path, bool materialPack) {
    // The Resources path to load. "Assets/Resources/Fonts/Latin/Body.asset" gives
    // "Fonts/Latin/Body" for a font and "Fonts/Latin/MaterialPack" for a material pack, which is
    // looked for in the font's own folder. It stays empty when the path does not fit the pattern.
    std::optional<std::string> target;
    if (!path.empty()) {
        static const platform::Regex fontPath(R"(Resources\/(.*)\.)");
        static const platform::Regex packFolder(R"(Resources\/(.*\/).*\.asset)");
        platform::Regex::Match m = (materialPack ? packFolder : fontPath).FirstMatch(path);
        if (const std::string* found = m.Success ? GroupValue(m, 1) : nullptr) target = materialPack ? *found + "MaterialPack" : *found;
    }
    // The asset already in use stays loaded.
    if (old && target && old->ResourcePath() == *target) return old.Get();
    // The fallback asset is never unloaded here, because the settings still refer to it and a
    // later language may need it.
    if (old && old.Get() != fallback.Get()) Resources::Unload(old.Get());
    return target ? Resources::Load<T>(*target) : nullptr;
}

}  // namespace

// ---- the singleton ----

Localization* Localization::LoadedInstance() { return P().instance.Get(); }

void Localization::ResetForNewWorld() {
    // Drops the instance and its code map together, so the next HasInstance loads and prepares
    // afresh. Subscribers of onLanguageChanged are kept.
    P().instance.Reset();
    P().languagesCodes.clear();
}


bool Localization::HasInstance() {
    if (P().instance) return true;
    Localization* loaded = Resources::Load<Localization>(SettingsPath);
    if (!loaded) return false;
    // Set before the two calls below, so that code reached from them which asks for Instance()
    // finds this object instead of starting another load.
    P().instance = loaded;
    loaded->ResolveReferences();
    loaded->Prepare();
    return P().instance.Get() != nullptr;
}

Localization* Localization::Instance() {
    if (!HasInstance()) {
        Log::Error("Could not load Localization Settings from Resources");
        return nullptr;
    }
    return P().instance.Get();
}

platform::Event<>& Localization::OnLanguageChanged() { return P().onLanguageChanged; }

void Localization::ResolveReferences() {
    auto load = [](auto& ref, const std::string& path) {
        using T = std::remove_pointer_t<decltype(ref.Get())>;
        // The asset type follows from the reference being filled, so one lambda serves fonts,
        // materials and language files. An empty path clears the reference.
        ref = path.empty() ? nullptr : Resources::Load<T>(path);
    };
    load(_currentSdfFont, _paths.currentSdfFont);
    load(_currentFont, _paths.currentFont);
    load(_currentFontMaterial, _paths.currentFontMaterial);
    load(_fallbackSdfFont, _paths.fallbackSdfFont);
    load(_fallbackFont, _paths.fallbackFont);
    load(_fallbackFontMaterial, _paths.fallbackFontMaterial);
    load(indexLanguage, _paths.index);
    load(fallbackLanguageObject, _paths.fallbackLanguageObject);
    load(parametersFile, _paths.parameters);
    load(selectedLanguageObject, _paths.selectedLanguageObject);
}

// First use: the code map, the legacy preference, the choice of language and its assets.
void Localization::Prepare() {
    // Rebuilt from nothing, since the indices of an earlier instance may mean other languages.
    auto& codes = P().languagesCodes;
    codes.clear();
    if (IndexObject* index = indexLanguage.Get()) {
        for (size_t i = 0; i < index->Language.size(); ++i) {
            std::string_view all = index->Language[i].languageCode;
            // Splits the comma-separated codes. For "pt,pt-BR" the first round takes "pt" up to
            // position 2 and goes on at 3; the second finds no comma, takes "pt-BR" up to the end
            // at 8, and start becomes 9, which ends the loop. Both codes then lead to the same
            // language index.
            for (size_t start = 0; start <= all.size();) {
                size_t comma = std::min(all.find(',', start), all.size());
                std::string code(all.substr(start, comma - start));
                if (!codes.emplace(code, static_cast<int>(i)).second)
                    Log::Warning("[Localization] The language code \"" + code + "\" is given to more than one language; the first keeps it.");
                start = comma + 1;
            }
        }
    }

    // Moves the old preference over to the current key once. It must run before the stored code is
    // read below, and deleting the old keys keeps it from overriding a later choice at the next
    // start.
    if (Preferences::HasKey(kLegacyLanguageKey)) {
        std::string name = Preferences::GetString(kLegacyLanguageKey);
        if (std::optional<SystemLanguage> language = ParseSystemLanguage(name))
            Preferences::SetString(SelectedLanguageKey, SystemLanguageCode(*language));
        else
            Log::Warning("[Localization] The stored language \"" + name + "\" names no system language; it is dropped.");
        Preferences::DeleteKey(kLegacyLanguageKey);
        Preferences::DeleteKey(kLegacySavedLanguageKey);
    }

    // The stored code wins, then the language detected on the device, then the fallback. A stored
    // code that no language lists counts as not stored, so detection still gets its turn. Codes
    // are compared exactly, so "pt-BR" is found only where a language lists it.
    int chosen = fallbackLanguage;
    if (auto stored = codes.find(Preferences::GetString(SelectedLanguageKey)); stored != codes.end()) {
        chosen = stored->second;
    } else if (auto detected = codes.find(LanguageDetect::GetISODetected()); detected != codes.end()) {
        chosen = detected->second;
    }
    SetSelectedLanguage(chosen);

    if (!indexLanguage) return;
    const LanguageDefinition* definition = Definition(selectedLanguage);
    if (!definition) return;
    // SetSelectedLanguage returns early when the chosen language equals the one read from the
    // asset, and then loads nothing. The language object and fonts are therefore settled here in
    // either case.
    LanguageObject* object = selectedLanguage == fallbackLanguage ? fallbackLanguageObject.Get() : LoadLanguageObject(selectedLanguage);
    // The old object is released only if it is neither the one now in use nor the fallback, which
    // must stay loaded for missing texts.
    if (selectedLanguageObject && selectedLanguageObject.Get() != object && selectedLanguageObject.Get() != fallbackLanguageObject.Get())
        Resources::Unload(selectedLanguageObject.Get());
    selectedLanguageObject = object;
    // The language object's own font paths are preferred; those of the index serve when the object
    // could not be loaded.
    LoadLanguageAssets(object ? object->fontSdf : definition->fontSdf, object ? object->fontTTF : definition->fontTTF);
}

void Localization::LoadLanguageAssets(const std::string& fontSdf, const std::string& fontTTF) {
    _currentSdfFont = LoadFontAt(_currentSdfFont, _fallbackSdfFont, fontSdf, false);
    // The material pack is derived from the signed-distance-field font's path, so both change
    // together.
    _currentFontMaterial = LoadFontAt(_currentFontMaterial, _fallbackFontMaterial, fontSdf, true);
    _currentFont = LoadFontAt(_currentFont, _fallbackFont, fontTTF, false);
}

LanguageObject* Localization::LoadLanguageObject(int index) {
    const LanguageDefinition* definition = Definition(index);
    // The file name uses the whole code text, commas included, and not just the first code.
    return definition ? Resources::Load<LanguageObject>(std::string(LanguagePathPrefix) + definition->languageCode) : nullptr;
}

const LanguageDefinition* Localization::Definition(int index) const {
    const IndexObject* i = indexLanguage.Get();
    // Covers a missing index, negative numbers and numbers past the end, so callers test one null
    // pointer.
    if (!i || index < 0 || static_cast<size_t>(index) >= i->Language.size()) return nullptr;
    return &i->Language[static_cast<size_t>(index)];
}

// ---- language selection ----

void Localization::SetSelectedLanguage(int index) {
    if (!indexLanguage) {
        Log::Warning("Lexmere is not configurated.");
        return;
    }
    if (!IsLanguageSupported(index)) {
        Log::Warning(std::to_string(index) + " is not a supported language.");
        return;
    }
    // Choosing the current language again ends here: nothing is reloaded or stored, and Localize
    // is not raised.
    if (index == selectedLanguage) return;
    const LanguageDefinition* definition = Definition(index);
    if (!definition) {
        Log::Warning("[Localization] There is no language with the index " + std::to_string(index) + ".");
        return;
    }
    selectedLanguage = index;
    LoadLanguageAssets(definition->fontSdf, definition->fontTTF);

    // Just the first code is stored. "pt,pt-BR" is saved as "pt", which the code map finds again
    // at the next start.
    std::string code = FirstCode(definition->languageCode);
    // A code that still holds this placeholder text is not stored, so the earlier preference
    // stays; the language is switched all the same.
    if (code.find("LANGUAGE_CODE") != std::string::npos) {
        Log::Error("LANGUAGE_CODE is missing from localization sheet (WARNING)");
    } else {
        Preferences::SetString(SelectedLanguageKey, code);
        Preferences::Save();
    }

    if (selectedLanguageObject && selectedLanguageObject.Get() != fallbackLanguageObject.Get()) Resources::Unload(selectedLanguageObject.Get());
    // The fallback language shares the object already held for it, which is why the unload above
    // spares that object.
    selectedLanguageObject = index == fallbackLanguage ? fallbackLanguageObject.Get() : LoadLanguageObject(index);
    // Raised last, so that subscribers reading texts and fonts in OnLocalize already get the new
    // language.
    Localize.Raise();
}

void Localization::SelectLanguage(int index) {
    // With supported languages {0, 2}, index 1 becomes the fallback. With an empty list the index
    // goes on unchanged, and SetSelectedLanguage rejects one that has no definition.
    if (!supportedLanguages.empty() && !IsLanguageSupported(index)) index = fallbackLanguage;
    SetSelectedLanguage(index);
}

void Localization::SelectLanguage(std::string_view code) {
    auto it = P().languagesCodes.find(std::string(code));
    // An unknown code changes nothing and raises no event, unlike an unsupported index, which
    // leads to the fallback.
    if (it == P().languagesCodes.end()) return;
    SetSelectedLanguage(it->second);
    // Raised after the switch, and also when the language was already selected. The overload
    // taking an index does not raise this event.
    OnLanguageChanged().Raise();
}

int Localization::GetLanguageIndex(std::string_view code) const {
    auto it = P().languagesCodes.find(std::string(code));
    return it == P().languagesCodes.end() ? fallbackLanguage : it->second;
}

bool Localization::IsLanguageSupported(int index) const {
    return supportedLanguages.empty() || std::find(supportedLanguages.begin(), supportedLanguages.end(), index) != supportedLanguages.end();
}

LanguageDirection Localization::GetLanguageDirection(int index) const {
    const LanguageDefinition* d = Definition(index);
    return d && d->languageDirection == "rtl" ? LanguageDirection::RightToLeft : LanguageDirection::LeftToRight;
}

int Localization::SelectedLanguageIndex() const {
    // Without a supported list, language index and list position are the same. With {0, 2} and
    // language 2 selected the result is 1; a selected language outside the list gives -1.
    if (supportedLanguages.empty()) return selectedLanguage;
    auto it = std::find(supportedLanguages.begin(), supportedLanguages.end(), selectedLanguage);
    return it == supportedLanguages.end() ? -1 : static_cast<int>(it - supportedLanguages.begin());
}

template <typename F>
std::vector<std::string> Localization::SupportedDefinitions(F field) const {
    // Collects one field, given as a member pointer, in the order of supportedLanguages, or in
    // index order when that list is empty. Supported numbers without a definition are skipped.
    std::vector<std::string> out;
    const IndexObject* index = indexLanguage.Get();
    if (!index) return out;
    if (supportedLanguages.empty()) {
        for (const LanguageDefinition& d : index->Language) out.push_back(d.*field);
    } else {
        for (int i : supportedLanguages)
            if (const LanguageDefinition* d = Definition(i)) out.push_back(d->*field);
    }
    return out;
}

std::vector<std::string> Localization::EnglishLanguageNames() const { return SupportedDefinitions(&LanguageDefinition::languageEnName); }
std::vector<std::string> Localization::LocalizedLanguageNames() const { return SupportedDefinitions(&LanguageDefinition::languageOrig); }
std::vector<std::string> Localization::LanguageCodes() const { return SupportedDefinitions(&LanguageDefinition::languageCode); }

// ---- text components ----

void Localization::AddOnLocalizeEvent(ILocalize& component) {
    // Removing first means that a component added twice is still notified once per change.
    RemoveOnLocalizeEvent(component);
    // Also clears out entries whose subscription has ended without a call to
    // RemoveOnLocalizeEvent.
    std::erase_if(_registrations, [](const auto& entry) { return !entry.second.Connected(); });
    // Shared with the callback, so it can tell that the component was destroyed before touching
    // the raw pointer. A component that is not a platform::Object has no such record and has to be
    // removed before it is destroyed.
    std::shared_ptr<platform::detail::ObjectLife> life;
    if (auto* object = dynamic_cast<platform::Object*>(&component)) life = object->Life();
    ILocalize* target = &component;
    _registrations[target] = Localize.Subscribe([target, life] {
        if (!life || life->alive) target->OnLocalize();
    });
    // Brings the component up to date at once, without waiting for the next language change.
    component.OnLocalize();
}

void Localization::RemoveOnLocalizeEvent(ILocalize& component) {
    auto it = _registrations.find(&component);
    // A component that was never added, or was already removed, is ignored.
    if (it == _registrations.end()) return;
    it->second.Disconnect();
    _registrations.erase(it);
}

// ---- texts ----

std::string Localization::Get(std::string_view key, const std::vector<std::string>& variables) { return GetText(key, false, variables); }

std::string Localization::GetText(std::string_view key, bool onlyFalback, const std::vector<std::string>& variables) {
    Localization* settings = Instance();
    IndexObject* index = settings ? settings->IndexLanguage() : nullptr;
    // A key the index lacks is answered with its name in brackets, before any language is asked,
    // so no fallback warning is logged for it.
    if (!index || !index->KeyExist(key)) return "[" + std::string(key) + "]";
    // Nested key references resolve in the selected language, even for the fallback text.
    return SubstituteInLanguage(index->GetText(key, onlyFalback).value_or(std::string()), false, variables);
}

std::string Localization::GetFormat(std::string_view key, const std::vector<platform::FormatArg>& arguments) {
    std::string text = Get(key);
    // Without arguments the text is returned as it is, so placeholders such as {0} stay visible.
    // Reference expansion has already run by now and leaves {0} alone, since its patterns need a %
    // or $ after the brace.
    if (key.empty() || arguments.empty()) return text;
    if (std::optional<std::string> formatted = platform::TryFormatComposite(text, arguments)) return *formatted;
    Log::Warning("[Localization] The text of \"" + std::string(key) + "\" is not a valid format for its " +
                 std::to_string(arguments.size()) + " argument(s); it is shown unformatted.");
    return text;
}

std::optional<std::string> Localization::GetCommand(std::string_view key, std::string_view command) {
    Localization* settings = Instance();
    IndexObject* index = settings ? settings->IndexLanguage() : nullptr;
    if (!index || !index->KeyExist(key)) return std::nullopt;
    return index->GetParameter(key, command);
}

bool Localization::CommandExist(std::string_view key) { return KeyExist(key); }

bool Localization::KeyExist(std::string_view key) {
    Localization* settings = Instance();
    return settings && settings->IndexLanguage() && settings->IndexLanguage()->KeyExist(key);
}

std::vector<std::string> Localization::GetKeys() {
    Localization* settings = Instance();
    return settings && settings->IndexLanguage() ? settings->IndexLanguage()->Keys : std::vector<std::string>{};
}

std::string Localization::GetAllText() {
    Localization* settings = Instance();
    return settings && settings->SelectedLanguageObject() ? settings->SelectedLanguageObject()->GetAllTexts() : std::string();
}

// ---- reference expansion ----

std::string Localization::SubstituteVariables(std::string_view input, const std::vector<std::string>& variables) {
    return SubstituteInLanguage(input, false, variables);
}

std::string Localization::SubstituteInLanguage(std::string_view input, bool fallbackOnly, const std::vector<std::string>& variables) {
    Localization* settings = Instance();
    // The language chosen here serves the key references inside the text; the text itself is
    // passed in ready.
    const LanguageObject* language = !settings ? nullptr : fallbackOnly ? settings->FallbackLanguageObject() : settings->SelectedLanguageObject();
    return SubstituteVariables(input, language, variables);
}

std::string Localization::SubstituteVariables(std::string_view input, const LanguageObject* customLang, const std::vector<std::string>& variables) {
    const platform::Regex& pattern = ReferencePattern();
    std::string buffer;
    buffer.reserve(std::max<size_t>(1024, input.size()));
    // Work goes on in a copy, because each replacement changes the text while input must stay
    // intact for the return value and the warning.
    buffer.assign(input);
    std::vector<platform::Regex::Match> matches = pattern.Matches(buffer);
    bool successMatch = AnyMatch(matches);
    // Set once a reference is really resolved; bracketing an unknown one does not count.
    bool changed = false;

    auto replacement = [&](const platform::Regex::Match& m) -> std::string {
        if (const std::string* n = GroupValue(m, 7)) {
            // Numbers start at 1. With variables {"Ana"}, {$1} gives "Ana", while {$0} and {$2}
            // become [$0] and [$2]. A number too large for size_t makes from_chars fail and is
            // bracketed as well.
            size_t value = 0;
            auto [end, error] = std::from_chars(n->data(), n->data() + n->size(), value);
            if (error == std::errc() && end == n->data() + n->size() && value >= 1 && value <= variables.size()) {
                changed = true;
                return variables[value - 1];
            }
            return "[$" + *n + "]";
        }
        if (const std::string* name = GroupValue(m, 6)) {
            if (SaveManager::ExistVar(*name)) {
                changed = true;
                // A variable that exists but yields no string is replaced by an empty text.
                return SaveManager::GetStringGlobalVar(*name).value_or(std::string());
            }
            return "[$" + *name + "]";
        }
        if (GroupValue(m, 3)) {
            // Groups 4 and 5 are parts of group 3, so they are set whenever it is and need no null
            // check.
            const std::string& collection = *GroupValue(m, 4);
            const std::string& variable = *GroupValue(m, 5);
            if (SaveManager::ExistPersistentVariable(collection, variable)) {
                changed = true;
                return SaveManager::GetPersistentVariableBase(collection, variable)->Value();
            }
            return "[$" + collection + ":" + variable + "]";
        }
        if (const std::string* id = GroupValue(m, 2)) {
            std::optional<platform::Guid> guid = platform::Guid::TryParse(*id);
            if (guid && SaveManager::ExistPersistentVariable(*guid)) {
                changed = true;
                return SaveManager::GetPersistentVariableBase(*guid)->Value();
            }
            return "[$" + *id + "]";
        }
        // What remains is the {%key} form: each match fills one of groups 7, 6, 3, 2 or 1, and the
        // others were handled above.
        const std::string& key = *GroupValue(m, 1);
        Localization* settings = Instance();
        if (!settings) {
            Log::Info("No existe un archivo de configuracion de Lexmere!!!!!");
            return "[%" + key + "]";
        }
        const IndexObject* index = settings->IndexLanguage();
        int position = index ? index->IndexOf(key) : -1;
        if (position < 0) return "[%" + key + "]";
        changed = true;
        // Nested texts are read straight from one language object and not through
        // IndexObject::GetText, so an empty one leaves nothing in its place and logs no warning.
        const LanguageObject* language = customLang ? customLang : settings->FallbackLanguageObject();
        return language ? language->GetText(position).value_or(std::string()) : std::string();
    };

    // A pass that would grow the text past its limit stops at once, before the text is built.
    bool withinLimit = true;
    // Each pass expands what the previous one brought in. If A is "x {%B}", the text {%A} becomes
    // "x {%B}" in the first pass and gets B's text in the second. Bracketed unknown references no
    // longer match the pattern, so they cannot keep the loop running; a key that contains itself
    // runs until one of the two limits.
    for (int pass = 0; successMatch && withinLimit; ++pass) {
        if (pass == MaxExpansionPasses) break;
        // Every occurrence of a reference is replaced at once, so a repeated one is done.
        std::unordered_set<std::string> done;
        for (const platform::Regex::Match& m : matches) {
            if (!m.Success || m.Length == 0 || !done.insert(m.Value).second) continue;
            if (!(withinLimit = ReplaceAll(buffer, m.Value, replacement(m), MaxExpandedLength))) break;
        }
        // When the length limit was hit, successMatch keeps its true value, and that leads to the
        // warning below.
        if (withinLimit) {
            matches = pattern.Matches(buffer);
            successMatch = AnyMatch(matches);
        }
    }
    if (successMatch)
        Log::Warning("[Localization] The references in \"" + Shortened(input) +
                     "\" did not settle (a key or variable refers to itself); the expansion stops here.");
    // If nothing was resolved, the input comes back untouched: "{$5}" alone stays "{$5}" instead
    // of turning into "[$5]". Once any reference has been resolved, the unknown ones appear in
    // brackets.
    return changed ? buffer : std::string(input);
}

std::string Localization::BreakWithInvisibleSpaces(std::string_view text, int maxCharacterLength) {
    std::u32string all = platform::DecodeUtf8(text);
    // Lengths count code points, not bytes. A text that fits, or a limit of zero or less, returns
    // the input with its spaces unchanged.
    if (maxCharacterLength <= 0 || all.size() <= static_cast<size_t>(maxCharacterLength)) return std::string(text);
    const size_t max = static_cast<size_t>(maxCharacterLength);
    std::vector<std::u32string> words{{}};
    for (char32_t c : all) {
        // Both separators are dropped here, and the words are joined again with zero-width spaces
        // below.
        if (c == U' ' || c == U'\u200B') words.emplace_back();
        else words.back().push_back(c);
    }
    std::u32string out;
    for (size_t w = 0; w < words.size(); ++w) {
        std::u32string word = words[w];
        // Words with braces are left whole, because a break inside a placeholder or reference
        // would keep it from being recognized.
        bool braces = word.find(U'{') != std::u32string::npos || word.find(U'}') != std::u32string::npos;
        if (!braces && word.size() > max) {
            const size_t length = word.size();
            // Breaks are spread evenly over the word. For 10 characters and a limit of 4, n is 2
            // and step is 3; they go in at 3 and then 7, one further for the character just
            // inserted, which gives pieces of 3, 3 and 4.
            const size_t n = length / max;
            const size_t step = length / (n + 1);
            for (size_t k = 0, at = step; k < n; ++k, at += step + 1) word.insert(at, 1, U'\u200B');
        }
        if (w > 0) out.push_back(U'\u200B');
        out += word;
    }
    return platform::EncodeUtf8(out);
}

// ---- data ----

void Localization::Read(const platform::AssetReader& r) {
    // Only paths are stored at this point; ResolveReferences loads the assets behind them once the
    // settings are in use.
    r.Read("CurrentSdfFont", _paths.currentSdfFont);
    r.Read("CurrentFont", _paths.currentFont);
    r.Read("CurrentFontMaterial", _paths.currentFontMaterial);
    r.Read("FallbackSdfFont", _paths.fallbackSdfFont);
    r.Read("FallbackFont", _paths.fallbackFont);
    r.Read("FallbackFontMaterial", _paths.fallbackFontMaterial);
    r.Read("indexLanguage", _paths.index);
    r.Read("fallbackLanguageObject", _paths.fallbackLanguageObject);
    r.Read("parametersFile", _paths.parameters);
    r.Read("selectedLanguageObject", _paths.selectedLanguageObject);
    r.Read("supportedLanguages", supportedLanguages);
    // The content's starting value, which Prepare may replace with the stored or detected
    // language.
    r.Read("selectedLanguage", selectedLanguage);
    r.Read("fallbackLanguage", fallbackLanguage);
    r.Read("localizeName", localizeName);
    r.Read("ResOSVars", ResOSVars);
    r.Read("ResOSTitleVars", ResOSTitleVars);
    r.Read("ResOSvarsUse", ResOSvarsUse);
    // Emptied first, so that reading again does not double the documents.
    customDocument.clear();
    r.ForEachRecord("customDocument", [this](const platform::AssetReader& d) {
        if (!d.IsRecord()) return;
        LocalizationDocument& document = customDocument.emplace_back();
        d.Read("docsId", document.docsId);
        d.Read("downloadOnStart", document.downloadOnStart);
        d.ForEachRecord("sheets", [&document](const platform::AssetReader& s) {
            if (!s.IsRecord()) return;
            LocalizationSheet& sheet = document.sheets.emplace_back();
            s.Read("name", sheet.name);
            s.Read("gid", sheet.gid);
            s.Read("enabled", sheet.enabled);
        });
    });
}

}  // namespace Lexmere
