/*
 * Registers the font asset types and reads their content. Material lookups fall back to the first
 * entry, so a bad index still gives a usable name.
 */
#include "shell/localization/FontAssets.h"

#include "platform/engine/AssetReader.h"
#include "platform/system/TextCase.h"

namespace Lexmere {

NH_REGISTER_ASSET(FontAsset);
NH_REGISTER_ASSET(SdfFontAsset);
NH_REGISTER_ASSET(FontMaterialPack);

std::string FontMaterialPack::GetMaterial(int index) const {
    if (materials.empty()) return {};
    if (index < 0 || static_cast<size_t>(index) >= materials.size()) return materials[0];
    return materials[static_cast<size_t>(index)];
}

int FontMaterialPack::GetMaterialIndex(std::string_view name) const {
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i].find(name) != std::string::npos) return static_cast<int>(i);
    // Zero stands for both "first material" and "no match", so callers cannot tell them apart.
    return 0;
}

void SdfFontAsset::Read(const platform::AssetReader& r) {
    std::string text;
    r.Read("characters", text);
    // Decoded to code points so that HasCharacter compares whole characters, not UTF-8 bytes.
    characters = platform::DecodeUtf8(text);
}

void FontMaterialPack::Read(const platform::AssetReader& r) { r.Read("materials", materials); }

}  // namespace Lexmere
