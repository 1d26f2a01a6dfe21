/*
 * Fills sprites and atlases from JSON. A lone sprite and an atlas entry go through the same
 * reader, so they share field names and defaults.
 */
#include "platform/assets/SpriteAsset.h"

#include <nlohmann/json.hpp>

namespace platform {

NH_REGISTER_ASSET(SpriteAsset);
NH_REGISTER_ASSET(SpriteAtlasAsset);

namespace {
// The arguments come in holding the defaults and keep them when a field is absent or its array has
// the wrong length.
void ReadSprite(const nlohmann::json& d, Rect& rect, Vector2& pivot, float& ppu) {
    if (auto r = d.find("rect"); r != d.end() && r->is_array() && r->size() == 4)
        rect = {(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>()};
    if (auto p = d.find("pivot"); p != d.end() && p->is_array() && p->size() == 2) pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    ppu = d.value("pixelsPerUnit", ppu);
}
}  // namespace

void SpriteAsset::Read(const nlohmann::json& data) { ReadSprite(data, _rect, _pivot, _pixelsPerUnit); }

void SpriteAtlasAsset::Read(const nlohmann::json& data) {
    auto list = data.find("sprites");
    if (list == data.end() || !list->is_array()) return;
    for (const auto& s : *list) {
        auto sprite = std::make_unique<SpriteAsset>();
        sprite->SetName(s.value("name", ""));
        ReadSprite(s, sprite->_rect, sprite->_pivot, sprite->_pixelsPerUnit);
        // The back pointer needs no ownership: the atlas owns the sprite, so the sprite is
        // destroyed with it.
        sprite->_atlas = this;
        _sprites.push_back(std::move(sprite));
    }
}

// With duplicate names the first in content order wins.
SpriteAsset* SpriteAtlasAsset::GetSprite(std::string_view name) const {
    for (auto& s : _sprites)
        if (s->Name() == name) return s.get();
    return nullptr;
}

}  // namespace platform
