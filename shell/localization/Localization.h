#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/system/Event.h"
#include "platform/system/Format.h"
#include "shell/localization/FontAssets.h"
#include "shell/localization/ILocalize.h"
#include "shell/localization/IndexObject.h"
#include "shell/localization/LanguageDirection.h"
#include "shell/localization/LanguageObject.h"
#include "shell/localization/ParametersObject.h"

namespace Lexmere {

// The spreadsheet import's configuration (edit-time data, kept for tools).
struct LocalizationSheet {
    std::string name;
    std::string gid;
    bool enabled = true;
};
struct LocalizationDocument {
    std::string docsId;
    std::vector<LocalizationSheet> sheets;
    bool downloadOnStart = false;
};

// The localization settings: one process-wide asset at "Localization". It chooses the language on first
// use (stored choice, then the platform's language, then the fallback), keeps the choice in the stored
// preference "Lexmere.SelectedLanguage", loads the fonts of the selected language, answers texts by key
// with the fallback language behind and expands references inside them:
//   {%KEY}                a key's text          {$1}, {$2}...        call arguments
//   {$<guid>}             a saved variable      {$collection:name}   a saved variable by name
//   {$name}               a global variable
// Asset references in its file are resource paths. Main thread only.
class Localization : public platform::Asset {
public:
    static constexpr std::string_view SettingsPath = "Localization";
    static constexpr std::string_view LanguagePathPrefix = "Lexmere/language_";
    static constexpr std::string_view SelectedLanguageKey = "Lexmere.SelectedLanguage";
    // Nested references are expanded at most this many passes (a self-reference would never settle).
    static constexpr int MaxExpansionPasses = 10;
    // An expansion stops growing past this many bytes.
    static constexpr size_t MaxExpandedLength = 64 * 1024;
    static constexpr std::string_view ZeroWidthSpace = "\u200B";

    // ---- the singleton ----
    // Loaded on first use; null (logged) when the settings asset cannot be loaded.
    static Localization* Instance();
    static bool HasInstance();
    // The singleton when it is already loaded, without loading it.
    static Localization* LoadedInstance();
    // Forgets the singleton and the code map (every new world starts unloaded).
    static void ResetForNewWorld();

    // ---- texts ----
    // The key's text with its references expanded (variables are the {$n} arguments, from 1); the key in
    // square brackets when the index lacks it.
    static std::string Get(std::string_view key, const std::vector<std::string>& variables = {});
    // (A template, so a braced list of variables never reads as the flag.)
    template <std::same_as<bool> B>
    static std::string Get(std::string_view key, B onlyFalback, const std::vector<std::string>& variables = {}) {
        return GetText(key, onlyFalback, variables);
    }
    // Get (key) formatted with composite-format arguments ("{0}"...); a text that is not a valid format for
    // them is logged and returned unformatted.
    static std::string GetFormat(std::string_view key, const std::vector<platform::FormatArg>& arguments);
    static std::optional<std::string> GetCommand(std::string_view key, std::string_view command);
    static bool CommandExist(std::string_view key);
    static bool KeyExist(std::string_view key);
    static std::vector<std::string> GetKeys();
    static std::string GetAllText();

    static std::string SubstituteVariables(std::string_view input, const std::vector<std::string>& variables = {});
    template <std::same_as<bool> B>
    static std::string SubstituteVariables(std::string_view input, B fallbackOnly, const std::vector<std::string>& variables = {}) {
        return SubstituteInLanguage(input, fallbackOnly, variables);
    }
    // Key references resolve in customLang.
    static std::string SubstituteVariables(std::string_view input, const LanguageObject* customLang,
                                           const std::vector<std::string>& variables = {});

    // Splits long words with zero-width spaces so a text can wrap (words holding braces are left whole).
    static std::string BreakWithInvisibleSpaces(std::string_view text, int maxCharacterLength);

    // ---- language selection ----
    int SelectedLanguage() const { return selectedLanguage; }
    // The language change: loads its fonts and texts, stores its code and re-localizes every registered text.
    void SetSelectedLanguage(int index);
    // An index outside a non-empty supported list selects the fallback language.
    void SelectLanguage(int index);
    // A known code selects its language and then raises OnLanguageChanged; an unknown code does nothing.
    void SelectLanguage(std::string_view code);
    int GetLanguageIndex(std::string_view code) const;
    int SetStringAsSystemLanguage(std::string_view code) const { return GetLanguageIndex(code); }
    bool IsLanguageSupported(int index) const;
    LanguageDirection GetLanguageDirection(int index) const;
    LanguageDirection SelectedLanguageDirection() const { return GetLanguageDirection(selectedLanguage); }
    int SelectedLanguageIndex() const;
    std::vector<std::string> EnglishLanguageNames() const;
    std::vector<std::string> LocalizedLanguageNames() const;
    std::vector<std::string> LanguageCodes() const;
    static std::string EnglishLanguageName() { return Get("LANGUAGE_EN"); }
    static std::string LocalizedLanguageName() { return Get("MENU_LANGUAGE_THIS"); }

    const std::vector<int>& SupportedLanguages() const { return supportedLanguages; }
    int FallbackLanguage() const { return fallbackLanguage; }
    void SetFallbackLanguage(int index) { fallbackLanguage = index; }
    const std::vector<LocalizationDocument>& CustomDocument() const { return customDocument; }

    // ---- assets in use ----
    SdfFontAsset* CurrentSdfFont() const { return _currentSdfFont.Get(); }
    FontAsset* CurrentFont() const { return _currentFont.Get(); }
    FontMaterialPack* CurrentFontMaterial() const { return _currentFontMaterial.Get(); }
    SdfFontAsset* FallbackSdfFont() const { return _fallbackSdfFont.Get(); }
    FontAsset* FallbackFont() const { return _fallbackFont.Get(); }
    FontMaterialPack* FallbackFontMaterial() const { return _fallbackFontMaterial.Get(); }
    IndexObject* IndexLanguage() const { return indexLanguage.Get(); }
    LanguageObject* FallbackLanguageObject() const { return fallbackLanguageObject.Get(); }
    LanguageObject* SelectedLanguageObject() const { return selectedLanguageObject.Get(); }
    ParametersObject* ParametersFile() const { return parametersFile.Get(); }

    // ---- text components ----
    // Registers the component once and localizes it at once. A component that is an engine object is
    // skipped once destroyed.
    void AddOnLocalizeEvent(ILocalize& component);
    void RemoveOnLocalizeEvent(ILocalize& component);
    // Re-localizes every registered component.
    void InvokeOnLocalize() { Localize.Raise(); }
    // The localize event itself; raised on every language change.
    platform::Event<> Localize;

    // Raised after SelectLanguage (code) changed the selection.
    static platform::Event<>& OnLanguageChanged();

    void Read(const platform::AssetReader& reader) override;

private:
    static std::string GetText(std::string_view key, bool onlyFalback, const std::vector<std::string>& variables);
    static std::string SubstituteInLanguage(std::string_view input, bool fallbackOnly, const std::vector<std::string>& variables);
    void ResolveReferences();
    void Prepare();
    void LoadLanguageAssets(const std::string& fontSdf, const std::string& fontTTF);
    LanguageObject* LoadLanguageObject(int index);
    const LanguageDefinition* Definition(int index) const;
    template <typename F>
    std::vector<std::string> SupportedDefinitions(F field) const;

    std::vector<LocalizationDocument> customDocument;
    platform::Ref<SdfFontAsset> _currentSdfFont;
    platform::Ref<FontAsset> _currentFont;
    platform::Ref<FontMaterialPack> _currentFontMaterial;
    platform::Ref<SdfFontAsset> _fallbackSdfFont;
    platform::Ref<FontAsset> _fallbackFont;
    platform::Ref<FontMaterialPack> _fallbackFontMaterial;
    platform::Ref<IndexObject> indexLanguage;
    platform::Ref<LanguageObject> fallbackLanguageObject;
    platform::Ref<ParametersObject> parametersFile;
    platform::Ref<LanguageObject> selectedLanguageObject;
    std::vector<int> supportedLanguages;
    int selectedLanguage = 0;
    int fallbackLanguage = 0;
    bool localizeName = false;
    std::vector<std::string> ResOSVars{"{%LANGUAGE_CODE}", "{%GAME_TITLE}", "{%GAME_TITLE}"};
    std::vector<std::string> ResOSTitleVars{"iso_language_code", "CFBundleDisplayName", "app_name"};
    std::vector<int> ResOSvarsUse{3, 2, 1};

    // Resource paths of the referenced assets, resolved once the asset is held.
    struct References {
        std::string currentSdfFont, currentFont, currentFontMaterial;
        std::string fallbackSdfFont, fallbackFont, fallbackFontMaterial;
        std::string index, fallbackLanguageObject, parameters, selectedLanguageObject;
    } _paths;
    std::unordered_map<ILocalize*, platform::EventHandle> _registrations;
};

}  // namespace Lexmere
