#include "platform/render2d/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/render2d/RuntimeAssets.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_ASSET(SpriteAtlas);

Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (auto& s : _sprites)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> out;
    for (auto& s : _sprites) out.push_back(s.get());
    return out;
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
    for (auto& s : _sprites)
        if (s.get() == sprite) return true;
    return false;
}

void SpriteAtlas::Add(std::unique_ptr<Sprite> sprite) {
    if (!sprite) return;
    sprite->_atlas = this;
    _sprites.push_back(std::move(sprite));
}

void SpriteAtlas::Read(const nlohmann::json& data) {
    _sprites.clear();
    if (!data.contains("sprites") || !data["sprites"].is_array()) {
        Log::Error("[SpriteAtlas] A sprite atlas" + AssetWhere(*this) + " has no list of sprites.");
        return;
    }
    for (const auto& entry : data["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            Log::Error("[SpriteAtlas] A sprite of a sprite atlas" + AssetWhere(*this) + " has no name; skipped.");
            continue;
        }
        // The atlas's texture and pixels per unit are the defaults of its sprites.
        nlohmann::json merged = entry;
        for (const char* key : {"texture", "pixelsPerUnit"})
            if (!merged.contains(key) && data.contains(key)) merged[key] = data[key];
        auto sprite = std::make_unique<Sprite>();
        sprite->SetName(entry["name"].get<std::string>());
        std::string error;
        if (!sprite->ReadFields(merged, error)) {
            Log::Error("[SpriteAtlas] The sprite \"" + entry["name"].get<std::string>() + "\" of a sprite atlas" + AssetWhere(*this) +
                       " is malformed: " + error + "; skipped.");
            continue;
        }
        Add(std::move(sprite));
    }
}

}  // namespace platform
