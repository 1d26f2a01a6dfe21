#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "shell/localization/ParametersObject.h"

namespace Lexmere {

// One language of the index. languageCode may hold several codes separated by commas (pt,pt-BR); the
// first is the canonical one. The font fields are project paths below a "Resources/" folder.
struct LanguageDefinition {
    std::string languageCode;
    std::string languageHeader;
    std::string languageEnName;
    std::string languageOrig;
    std::string languageDirection;  // "ltr" or "rtl"
    std::string fontTTF;
    std::string fontSdf;
};

// The keys and the languages. A key's position is its text index in every language object and in the
// parameters; a language's position is the language index used everywhere.
class IndexObject : public platform::Asset {
public:
    std::vector<std::string> Keys;
    std::vector<LanguageDefinition> Language;

    bool KeyExist(std::string_view key) const { return IndexOf(key) >= 0; }
    // The key's position, or -1.
    int IndexOf(std::string_view key) const;
    // The key at a position ("" outside the list).
    std::string GetKey(int index) const;
    // The key's text in the selected language, else (with a warning) the fallback language's, else the key
    // in square brackets; fallbackOnly skips the selected language. Nothing for a key not in the index.
    std::optional<std::string> GetText(std::string_view key, bool fallbackOnly) const;
    // The key's parameter row, or null.
    const ParameterObject* GetParameters(std::string_view key) const;
    // The named parameter of a key; nothing when absent or empty.
    std::optional<std::string> GetParameter(std::string_view key, std::string_view name) const;

    // Edit-time builders.
    void AddLanguage();
    void AddLanguage(std::string isoCode);
    void AddLanguage(std::string isoCode, std::string name, std::string origName, std::string languageDirection,
                     std::string fontTTF, std::string fontSdf);
    // False (logged) when the key is already there.
    bool AddKey(std::string key);
    // A single CR or LF, or the platform's newline.
    static bool IsLineBreak(std::string_view text);

    void Read(const platform::AssetReader& reader) override;
};

}  // namespace Lexmere
