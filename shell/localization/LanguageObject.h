#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace Lexmere {

// The texts of one language, parallel to the key index ("Lexmere/language_" + its code text).
class LanguageObject : public platform::Asset {
public:
    int index = 0;
    std::string languageCode;
    std::string languageHeader;
    std::string language;
    std::string languageOrig;
    std::string languageDirection;
    std::string fontTTF;
    std::string fontSdf;
    // One text per key position; an empty text means the language lacks it.
    std::vector<std::string> Values;

    // The text at a key position; nothing when it is empty or out of range.
    std::optional<std::string> GetText(int index) const;
    // Every text joined with nothing between them.
    std::string GetAllTexts() const;
    const std::vector<std::string>& GetAllTextsList() const { return Values; }
    // The distinct characters of all texts, in first-seen order (UTF-8).
    std::string GetAllCharacters() const;

    // Edit-time builder.
    void addText(std::string text) { Values.push_back(std::move(text)); }

    void Read(const platform::AssetReader& reader) override;
};

}  // namespace Lexmere
