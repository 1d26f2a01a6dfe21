/*
 * Builds sprites from content files, atlas entries or running code, and finds them by path.
 * Whichever way a sprite is made, its rectangle, pivot and pixels per unit are set first and
 * MakeQuad then derives the mesh from them. OverrideGeometry can replace that mesh afterwards, but
 * bounds() goes on describing the rectangle.
 */
#include "platform/render2d/Sprite.h"

#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/render2d/RuntimeAssets.h"
#include "platform/render2d/SpriteAtlas.h"
#include "platform/render2d/Texture2D.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_ASSET(Sprite);

Bounds Sprite::bounds() const {
    Vector2 size = _rect.size() / _pixelsPerUnit;
    // The pivot is the origin, so the centre is off it by as much as the pivot is off one half: a
    // 1 x 2 box with pivot (0.5, 0) has its centre at (0, 1).
    Vector2 centre{(0.5f - _pivot.x) * size.x, (0.5f - _pivot.y) * size.y};
    return Bounds(Vector3(centre), Vector3(size.x, size.y, 0));
}

void Sprite::MakeQuad() {
    Bounds b = bounds();
    Vector3 lo = b.min(), hi = b.max();
    // Top left, top right, bottom left, bottom right; the two triangles share the edge from vertex
    // 0 to vertex 3.
    _vertices = {{lo.x, hi.y}, {hi.x, hi.y}, {lo.x, lo.y}, {hi.x, lo.y}};
    _triangles = {0, 1, 3, 3, 2, 0};
}

bool Sprite::OverrideGeometry(const std::vector<Vector2>& vertices, const std::vector<uint16_t>& triangles) {
    // Both checks come before the first write, so a refused mesh leaves the old one whole.
    if (triangles.size() % 3 != 0) {
        Log::Error("[Sprite] The triangle list of \"" + Name() + "\" is not made of whole triangles.");
        return false;
    }
    for (uint16_t i : triangles)
        if (i >= vertices.size()) {
            Log::Error("[Sprite] A triangle of \"" + Name() + "\" points past its vertices.");
            return false;
        }
    _vertices.clear();
    // Pixels from the rectangle's corner become units from the pivot: in a 64 x 128 rectangle with
    // pivot (0.5, 0) at 64 per unit, (64, 128) becomes (0.5, 2).
    for (Vector2 v : vertices)
        _vertices.push_back({(v.x - _pivot.x * _rect.width) / _pixelsPerUnit, (v.y - _pivot.y * _rect.height) / _pixelsPerUnit});
    _triangles = triangles;
    return true;
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto s = std::make_unique<Sprite>();
    s->_texture = texture;
    s->_rect = rect;
    s->_pivot = pivot;
    // The sizes are divided by this, so zero or less falls back to 100.
    s->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->SetName(texture ? texture->Name() : "Sprite");
    s->MakeQuad();
    return RuntimeAssets::Keep(std::move(s));
}

bool Sprite::ReadFields(const AssetReader& entry, const AssetReader* defaults, std::string& error) {
    // The entry's own key wins even when its value is bad; the defaults step in just for a missing
    // key. Rect and pivot are read from the entry alone.
    auto from = [&](std::string_view key) -> const AssetReader& { return !entry.Has(key) && defaults && defaults->Has(key) ? *defaults : entry; };
    // The malformed fields below are logged once, with the sprite.
    auto numbers = [](const AssetReader& r, std::string_view key, size_t n, std::vector<float>& out) {
        return r.Quietly().Read(key, out) && out.size() == n;
    };
    // The whole texture is taken first so that a rect in the entry, read next, can replace it.
    if (from("texture").Has("texture") && from("texture").ReadAsset("texture", _texture) && _texture)
        _rect = {0, 0, static_cast<float>(_texture->width), static_cast<float>(_texture->height)};
    std::vector<float> v;
    if (entry.Has("rect")) {
        if (!numbers(entry, "rect", 4, v)) { error = "its rect is not [x, y, width, height]"; return false; }
        _rect = {v[0], v[1], v[2], v[3]};
    }
    if (entry.Has("pivot")) {
        if (!numbers(entry, "pivot", 2, v)) { error = "its pivot is not [x, y]"; return false; }
        _pivot = {v[0], v[1]};
    }
    if (const AssetReader& r = from("pixelsPerUnit"); r.Has("pixelsPerUnit")) {
        float ppu = 0;
        if (!r.Quietly().Read("pixelsPerUnit", ppu) || ppu <= 0) {
            error = "its pixels per unit are not a positive number";
            return false;
        }
        _pixelsPerUnit = ppu;
    }
    // Comes last because the quad depends on all three values read above.
    MakeQuad();
    return true;
}

void Sprite::Read(const AssetReader& r) {
    std::string error;
    if (!ReadFields(r, nullptr, error)) Log::Error("[Sprite] A sprite" + AssetWhere(*this) + " is malformed: " + error + ".");
}

Sprite* Sprite::Find(std::string_view path) {
    // An empty path means no sprite was asked for, so it is not logged.
    if (path.empty()) return nullptr;
    size_t open = path.find('[');
    if (open != std::string_view::npos && path.back() == ']') {
        std::string_view atlasPath = path.substr(0, open);
        // Drops both brackets: in "Atlases/Guests[Fox]" the bracket opens at 14 of 19 characters,
        // which leaves 19 - 14 - 2 = 3 for "Fox".
        std::string_view name = path.substr(open + 1, path.size() - open - 2);
        auto* atlas = Resources::Load<SpriteAtlas>(atlasPath);
        if (!atlas) {
            Log::Error("[Sprite] There is no sprite atlas at \"" + std::string(atlasPath) + "\".");
            return nullptr;
        }
        Sprite* s = atlas->GetSprite(name);
        if (!s) Log::Error("[Sprite] The atlas \"" + std::string(atlasPath) + "\" has no sprite \"" + std::string(name) + "\".");
        return s;
    }
    auto* s = Resources::Load<Sprite>(path);
    if (!s) Log::Error("[Sprite] There is no sprite at \"" + std::string(path) + "\".");
    return s;
}

}  // namespace platform
