#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Lexmere {
class FontAsset;
class SdfFontAsset;
}  // namespace Lexmere

// An authoring aid for the fonts of each language: finds the characters of a text that a font cannot draw.
// At start it logs its seven lists of missing characters (emptied first); the fonts are examined only on
// request (FindMissingChars).
class CheckTextFont : public platform::Behaviour {
public:
    platform::Ref<Lexmere::SdfFontAsset> fontCN, fontJP, fontKO, fontORG, fontRU, fontTH, fontVT;
    platform::Ref<Lexmere::FontAsset> tempFont;
    std::vector<char32_t> missingCharsCN, missingCharsJP, missingCharsKO, missingCharsORG, missingCharsRU, missingCharsTH,
        missingCharsVT;

    // The characters of `chars` (UTF-8) that the font's character table lacks, each once, in order of first
    // appearance. Empty (logged) without a font.
    static std::vector<char32_t> FindMissingChars(std::string_view chars, const Lexmere::SdfFontAsset* font);
    // The characters as one UTF-8 text.
    static std::string ToText(const std::vector<char32_t>& chars);

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;
};
