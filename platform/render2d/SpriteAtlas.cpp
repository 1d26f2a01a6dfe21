/*
 * Loads an atlas's sprites from content and looks them up by name or by pointer. The atlas owns
 * its sprites and hands out plain pointers, which reading it again makes invalid. A bad entry is
 * logged and left out while the rest still load.
 */
#include "platform/render2d/SpriteAtlas.h"

#include "platform/engine/AssetReader.h"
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

// Compares pointers, so an equal sprite from elsewhere does not count.
bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
    for (auto& s : _sprites)
        if (s.get() == sprite) return true;
    return false;
}

// Takes ownership; null is ignored. The link back to the atlas is set before the move, which
// leaves `sprite` empty.
void SpriteAtlas::Add(std::unique_ptr<Sprite> sprite) {
    if (!sprite) return;
    sprite->_atlas = this;
    _sprites.push_back(std::move(sprite));
}

void SpriteAtlas::Read(const AssetReader& r) {
    _sprites.clear();
    if (r.Kind("sprites") != FieldKind::List) {
        Log::Error("[SpriteAtlas] A sprite atlas" + AssetWhere(*this) + " has no list of sprites.");
        return;
    }
    r.ForEachRecord("sprites", [&](const AssetReader& entry) {
        std::string name;
        if (!entry.IsRecord() || !entry.Quietly().Read("name", name)) {
            Log::Error("[SpriteAtlas] A sprite of a sprite atlas" + AssetWhere(*this) + " has no name; skipped.");
            return;
        }
        // The atlas's texture and pixels per unit are the defaults of its sprites.
        auto sprite = std::make_unique<Sprite>();
        sprite->SetName(name);
        std::string error;
        // On failure the half-filled sprite is destroyed here, before it joins the list.
        if (!sprite->ReadFields(entry, &r, error)) {
            Log::Error("[SpriteAtlas] The sprite \"" + name + "\" of a sprite atlas" + AssetWhere(*this) + " is malformed: " + error + "; skipped.");
            return;
        }
        Add(std::move(sprite));
    });
}

}  // namespace platform
