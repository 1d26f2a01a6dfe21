#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"

namespace Lexmere {

// A plain font. Text elements carry fonts by name: the asset's name ("Body" for "Lexmere/Fonts/Latin/Body").
class FontAsset : public platform::Asset {};

// A signed-distance-field font of the rich-text elements, by name like the plain font.
// Content may list the characters it can draw: "characters": "ABC...".
class SdfFontAsset : public platform::Asset {
public:
    std::u32string characters;
    bool HasCharacter(char32_t c) const { return characters.find(c) != std::u32string::npos; }
    void Read(const platform::AssetReader& reader) override;
};

// The font materials made for one font, by material name (the names the rich-text elements carry).
class FontMaterialPack : public platform::Asset {
public:
    std::vector<std::string> materials;

    // materials[index]; the first material for an index outside the array ("" for an empty pack).
    std::string GetMaterial(int index) const;
    // The index of the first material whose name contains `name`, or 0.
    int GetMaterialIndex(std::string_view name) const;

    void Read(const platform::AssetReader& reader) override;
};

// The name a text element gets for a font asset ("" for none).
inline std::string FontName(const platform::Asset* font) { return font ? font->Name() : std::string(); }

}  // namespace Lexmere
