#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Asset.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"

namespace platform {

class Texture2D;

// A shader's property values (nothing is drawn): floats, integers, colours, vectors and textures by
// name, with texture scale and offset. The properties its shader declares are listed in its data;
// HasProperty answers for those (and for any a caller declared). Setting an undeclared property
// stores it all the same, as a value readers can see.
// Content: {"type": "Material", "shader": "Transition",
//           "properties": {"_Threshold": 0, "_Color": "#FFFFFFFF", "_TranTex": "Textures/Wipe",
//                          "_PatternTex": null, "_Offset": [0, 0, 0, 0]}}
// (a number is a float, "#..." a colour, another text a texture path, null an empty texture slot,
// four numbers a vector).
class Material : public Asset {
public:
    Material() = default;
    // A copy of another material's shader and values (as a renderer's own material is made).
    static Material* Create(const Material* source);
    static Material* Create(std::string shaderName);

    const std::string& shader() const { return _shader; }
    bool HasProperty(std::string_view name) const { return _declared.count(std::string(name)) > 0; }
    void DeclareProperty(std::string name) { _declared.insert(std::move(name)); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Integers are kept as floats, as the shader sees them.
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, Texture2D* texture);
    Texture2D* GetTexture(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;  // (1, 1) until set
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    // Whether a value was ever stored under the name (by data or a setter).
    bool HasValue(std::string_view name) const;

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    void Read(const AssetReader& reader) override;

private:
    struct Value {
        Vector4 v;  // floats in x; colours and vectors in all four
        Texture2D* texture = nullptr;
    };
    std::string _shader;
    std::set<std::string, std::less<>> _declared;
    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, Vector4, std::less<>> _textureTransforms;  // scale in x, y; offset in z, w
};

}  // namespace platform
