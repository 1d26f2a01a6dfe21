/*
 * Keeps a material's values in maps keyed by property name, with declared names held apart from
 * stored values. A map entry has four floats and a texture side by side: the float, colour and
 * vector setters share the floats, so the last one to write wins, while the texture is untouched
 * by them. Read feeds loaded data through the same setters, and both Create functions hand the new
 * object to RuntimeAssets and return a plain pointer.
 */
#include "platform/render2d/Material.h"

#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/render2d/RuntimeAssets.h"
#include "platform/render2d/Texture2D.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_ASSET(Material);

// The maps are copied, so later changes to either material do not reach the other, but textures
// are shared by pointer. A null source gives a material with no shader, name or values.
Material* Material::Create(const Material* source) {
    auto m = std::make_unique<Material>();
    if (source) {
        m->_shader = source->_shader;
        m->_declared = source->_declared;
        m->_values = source->_values;
        m->_textureTransforms = source->_textureTransforms;
        m->SetName(source->Name() + " (Instance)");
    }
    return RuntimeAssets::Keep(std::move(m));
}

Material* Material::Create(std::string shaderName) {
    auto m = std::make_unique<Material>();
    m->_shader = std::move(shaderName);
    // Named from the member, since shaderName has already been moved from.
    m->SetName(m->_shader);
    return RuntimeAssets::Keep(std::move(m));
}

// Replaces all four floats: after a colour of (0.2, 0.4, 0.6, 1), setting 0.5 leaves (0.5, 0, 0,
// 0).
void Material::SetFloat(std::string_view name, float value) { _values[std::string(name)].v = {value, 0, 0, 0}; }
// An unknown name reads as 0. For a name that holds a colour this answers its red part.
float Material::GetFloat(std::string_view name) const {
    auto it = _values.find(name);
    return it == _values.end() ? 0 : it->second.v.x;
}
void Material::SetColor(std::string_view name, Color c) { _values[std::string(name)].v = {c.r, c.g, c.b, c.a}; }
Color Material::GetColor(std::string_view name) const {
    auto it = _values.find(name);
    if (it == _values.end()) return Color::clear();
    Vector4 v = it->second.v;
    return {v.x, v.y, v.z, v.w};
}
void Material::SetVector(std::string_view name, Vector4 value) { _values[std::string(name)].v = value; }
Vector4 Material::GetVector(std::string_view name) const {
    auto it = _values.find(name);
    return it == _values.end() ? Vector4() : it->second.v;
}
void Material::SetTexture(std::string_view name, Texture2D* texture) { _values[std::string(name)].texture = texture; }
// Null can mean no entry, an empty slot or an entry that holds only numbers; HasValue tells just
// the first from the others.
Texture2D* Material::GetTexture(std::string_view name) const {
    auto it = _values.find(name);
    return it == _values.end() ? nullptr : it->second.texture;
}
bool Material::HasValue(std::string_view name) const { return _values.find(name) != _values.end(); }

void Material::SetTextureScale(std::string_view name, Vector2 s) {
    // A new entry starts at scale 1 and offset 0, so setting one half leaves the other neutral.
    // Setting only an offset of (0.5, 0) stores (1, 1, 0.5, 0). An existing entry is kept and only
    // its scale changes.
    auto [it, added] = _textureTransforms.try_emplace(std::string(name), Vector4(1, 1, 0, 0));
    it->second.x = s.x;
    it->second.y = s.y;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = _textureTransforms.find(name);
    return it == _textureTransforms.end() ? Vector2::one() : Vector2(it->second.x, it->second.y);
}
void Material::SetTextureOffset(std::string_view name, Vector2 o) {
    auto [it, added] = _textureTransforms.try_emplace(std::string(name), Vector4(1, 1, 0, 0));
    it->second.z = o.x;
    it->second.w = o.y;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = _textureTransforms.find(name);
    return it == _textureTransforms.end() ? Vector2::zero() : Vector2(it->second.z, it->second.w);
}

void Material::Read(const AssetReader& r) {
    r.Read("shader", _shader);
    // A material without properties is valid and logs nothing.
    if (!r.Has("properties")) return;
    // Each property is read by the form its value has; a malformed one is logged here, once.
    const bool isRecord = r.Quietly().ReadRecord("properties", [this](const AssetReader& properties) {
        const AssetReader quiet = properties.Quietly();
        for (const std::string& name : properties.Keys()) {
            // Declared before the value is looked at, so HasProperty answers true even when the
            // value turns out malformed.
            _declared.insert(name);
            float f = 0;
            std::string text;
            std::vector<float> v;
            Color c;
            switch (properties.Kind(name)) {
                case FieldKind::Number:
                    quiet.Read(name, f);
                    SetFloat(name, f);
                    break;
                // Still makes an entry, so HasValue is true for an empty slot.
                case FieldKind::Null: SetTexture(name, nullptr); break;
                case FieldKind::Text:
                    quiet.Read(name, text);
                    // The first character decides: "#FFFFFFFF" is read as a colour, while
                    // "Textures/Wipe" goes to the texture loader, as does an empty text.
                    if (text.empty() || text[0] != '#') SetTexture(name, Resources::Load<Texture2D>(text));
                    else if (quiet.Read(name, c)) SetColor(name, c);
                    else Log::Error("[Material] The colour \"" + text + "\" of " + name + " in a material" + AssetWhere(*this) + " is malformed.");
                    break;
                // What remains must read as exactly four floats; [0, 0, 0] is logged and stores
                // nothing.
                default:
                    if (quiet.Read(name, v) && v.size() == 4) SetVector(name, {v[0], v[1], v[2], v[3]});
                    else Log::Error("[Material] The value of " + name + " in a material" + AssetWhere(*this) + " is not a number, colour, texture or vector.");
            }
        }
    });
    // False here means the properties exist but are not a record, so none of them was read; the
    // shader name read above stays.
    if (!isRecord) Log::Error("[Material] The properties of a material" + AssetWhere(*this) + " are not an object.");
}

}  // namespace platform
