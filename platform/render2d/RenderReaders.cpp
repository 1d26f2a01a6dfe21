/*
 * Turns raw JSON fields into drawing values: colours, sprites, curves, rectangles and sorting
 * layers. Each reader fetches its field by key from a FieldReader, returns false without a message
 * when the key is absent, and otherwise checks the JSON's shape before converting it. Messages
 * about a bad field name the key and its owner through a shared helper.
 */
#include "platform/render2d/RenderReaders.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
// Chooses the form by JSON type. Arrays are checked element by element before anything is written,
// and any other type or array length is refused.
bool ColorFromJson(const nlohmann::json& j, Color& out) {
    if (j.is_string()) return Color::TryParseHtml(j.get<std::string>(), out);
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (const auto& e : j)
            if (!e.is_number()) return false;
        out = {platform::ToFloat(j[0]), platform::ToFloat(j[1]), platform::ToFloat(j[2]), j.size() == 4 ? platform::ToFloat(j[3]) : 1.0f};
        return true;
    }
    if (j.is_object()) {
        // Channels that are not named keep white's value, so {"r": 0, "g": 0} gives opaque blue. A
        // named channel that is not a number refuses the whole colour.
        Color c = Color::white();
        for (auto [k, f] : {std::pair{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}) {
            if (!j.contains(k)) continue;
            if (!j[k].is_number()) return false;
            *f = platform::ToFloat(j[k]);
        }
        out = c;
        return true;
    }
    return false;
}
// The field and whose it is: the scene object, or the asset being read.
std::string Where(const FieldReader& r, std::string_view key) {
    // The owner stays "?" when the reader is neither a scene reader with an owner nor an asset
    // reader.
    std::string owner = "?";
    if (auto* s = dynamic_cast<const SceneReader*>(&r); s && s->Owner()) owner = s->Owner()->Name();
    else if (auto* a = dynamic_cast<const AssetReader*>(&r)) owner = std::string(a->Path());
    return std::string(key) + " of \"" + owner + "\"";
}
}  // namespace

bool ReadColor(const FieldReader& reader, std::string_view key, Color& out) {
    const nlohmann::json* j = reader.Raw(key);
    if (!j) return false;
    // Parsing into a local keeps the caller's colour intact when the parse fails.
    Color c;
    if (!ColorFromJson(*j, c)) {
        Log::Error("[FieldReader] The colour " + Where(reader, key) + " is malformed.");
        return false;
    }
    out = c;
    return true;
}

bool ReadSprite(const FieldReader& reader, std::string_view key, Sprite*& out) {
    const nlohmann::json* j = reader.Raw(key);
    if (!j) return false;
    // An explicit null counts as a value read: it clears the sprite and returns true, while an
    // absent key returns false and leaves the sprite alone.
    if (j->is_null()) {
        out = nullptr;
        return true;
    }
    if (!j->is_string()) {
        Log::Error("[FieldReader] The sprite " + Where(reader, key) + " is not a resource path.");
        return false;
    }
    std::string path = j->get<std::string>();
    // An empty path clears too. The true returned below says that the field was read, not that a
    // sprite was found.
    out = path.empty() ? nullptr : Sprite::Find(path);
    return true;
}

bool ReadSprite(const FieldReader& reader, std::string_view key, Ref<Sprite>& out) {
    // Goes through the raw pointer overload and writes the reference back only when a value was
    // read.
    Sprite* s = out.Get();
    if (!ReadSprite(reader, key, s)) return false;
    out = s;
    return true;
}

bool ReadSprites(const FieldReader& reader, std::string_view key, std::vector<Ref<Sprite>>& out) {
    const nlohmann::json* j = reader.Raw(key);
    if (!j) return false;
    if (!j->is_array()) {
        Log::Error("[FieldReader] The sprites " + Where(reader, key) + " are not a list.");
        return false;
    }
    out.clear();
    // Each entry gives exactly one slot, so positions match the JSON: ["A", 3, "B"] gives three
    // slots with null in the middle.
    for (const auto& e : *j) out.push_back(e.is_string() && !e.get<std::string>().empty() ? Sprite::Find(e.get<std::string>()) : nullptr);
    return true;
}

bool ReadCurve(const FieldReader& reader, std::string_view key, AnimationCurve& out) {
    const nlohmann::json* j = reader.Raw(key);
    // Adds no message of its own; the curve's parser decides what is valid.
    return j && AnimationCurve::FromJson(*j, out);
}

bool ReadRect(const FieldReader& reader, std::string_view key, Rect& out) {
    const nlohmann::json* j = reader.Raw(key);
    if (!j) return false;
    // The size is tested before the elements, because indexing a const JSON array past its end is
    // undefined.
    if (!j->is_array() || j->size() != 4 || !(*j)[0].is_number() || !(*j)[1].is_number() || !(*j)[2].is_number() ||
        !(*j)[3].is_number()) {
        Log::Error("[FieldReader] The rectangle " + Where(reader, key) + " is not [x, y, width, height].");
        return false;
    }
    out = {platform::ToFloat((*j)[0]), platform::ToFloat((*j)[1]), platform::ToFloat((*j)[2]), platform::ToFloat((*j)[3])};
    return true;
}

bool ReadSortingLayer(const FieldReader& reader, std::string_view key, int& outId) {
    const nlohmann::json* j = reader.Raw(key);
    if (!j) return false;
    // An integer is taken as an id without a look at the layer list. A number written as 7.0 is
    // not an integer here and ends in the error below.
    if (j->is_number_integer()) {
        outId = j->get<int>();
        return true;
    }
    if (j->is_string()) {
        std::string name = j->get<std::string>();
        bool known = false;
        // NameToID answers 0 for an unknown name, which is also a real layer's id, so the name has
        // to be looked for first.
        for (const auto& l : SortingLayer::layers()) known = known || l.name == name;
        if (!known) {
            Log::Error("[FieldReader] The sorting layer \"" + name + "\" (" + Where(reader, key) + ") does not exist.");
            return false;
        }
        outId = SortingLayer::NameToID(name);
        return true;
    }
    Log::Error("[FieldReader] The sorting layer " + Where(reader, key) + " is neither a name nor an id.");
    return false;
}

}  // namespace platform
