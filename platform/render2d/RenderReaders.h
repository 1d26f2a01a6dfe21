#pragma once
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Rect.h"

namespace platform {

class FieldReader;
class Sprite;

// Readers of drawing fields in scene and asset data. Each leaves the target unchanged (and logs) when the field
// is malformed, and returns whether it read a value.

// A colour: "#RRGGBB[AA]", [r, g, b] or [r, g, b, a] in 0..1, or {"r": .., "g": .., "b": .., "a": ..}.
bool ReadColor(const FieldReader& reader, std::string_view key, Color& out);
// A sprite by resource path: "Sprites/Coin" or an atlas sprite "Atlases/Guests[Fox]"; null clears.
bool ReadSprite(const FieldReader& reader, std::string_view key, Sprite*& out);
bool ReadSprite(const FieldReader& reader, std::string_view key, Ref<Sprite>& out);
// A list of sprites by resource path, in order (unknown paths leave a null entry).
bool ReadSprites(const FieldReader& reader, std::string_view key, std::vector<Ref<Sprite>>& out);
// A keyframed curve in the JSON form of AnimationCurve.
bool ReadCurve(const FieldReader& reader, std::string_view key, AnimationCurve& out);
// A rectangle: [x, y, width, height].
bool ReadRect(const FieldReader& reader, std::string_view key, Rect& out);
// A sorting layer by name or id; gives the id.
bool ReadSortingLayer(const FieldReader& reader, std::string_view key, int& outId);

}  // namespace platform
