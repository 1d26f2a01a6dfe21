/*
 * Reads a polygon from scene data and uses it as the mesh of a sprite made at start. Deserialize
 * must fill the lists before Start runs, because Start passes them on through ChangeSprite. Bad
 * entries and missing components are logged rather than thrown.
 */
#include "shell/view/OverrideSpriteGeometry.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/SpriteMask.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/render2d/Texture2D.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace {
constexpr const char* kTag = "[OverrideSpriteGeometry] ";
}

void OverrideSpriteGeometry::Deserialize(platform::SceneReader& reader) {
    // Cleared first, so reading again replaces the polygon; a missing or non-array entry leaves
    // its list empty.
    vertices.clear();
    triangles.clear();
    if (const nlohmann::json* list = reader.Raw("vertices"); list && list->is_array()) {
        for (const auto& v : *list) {
            // The type tests come before the conversions. Numbers after the second are ignored, so
            // [1, 2, 3] gives (1, 2).
            if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) vertices.push_back({platform::ToFloat(v[0]), platform::ToFloat(v[1])});
            else platform::Log::Error(std::string(kTag) + "A vertex is not a pair of numbers: " + v.dump());
        }
    }
    if (const nlohmann::json* list = reader.Raw("triangles"); list && list->is_array()) {
        for (const auto& i : *list) {
            // Accepts whole numbers from 0 to 65535; -1, 1.5 and 65536 are logged and left out.
            if (i.is_number_unsigned() && i.get<uint64_t>() <= UINT16_MAX) triangles.push_back(i.get<uint16_t>());
            else platform::Log::Error(std::string(kTag) + "A triangle index is not a 16-bit unsigned number: " + i.dump());
        }
    }
}

void OverrideSpriteGeometry::ChangeSprite() {
    platform::Sprite* sprite = spriteRenderer ? spriteRenderer->sprite() : nullptr;
    if (!sprite) {
        platform::Log::Error(std::string(kTag) + "\"" + gameObject()->Name() + "\" has no sprite to reshape.");
        return;
    }
    sprite->OverrideGeometry(vertices, triangles);
}

void OverrideSpriteGeometry::Start() {
    spriteRenderer = GetComponent<platform::SpriteRenderer>();
    if (!spriteRenderer) {
        platform::Log::Error(std::string(kTag) + "\"" + gameObject()->Name() + "\" has no sprite renderer.");
        return;
    }
    platform::Texture2D* texture = platform::Texture2D::Create(1, 1);
    // The new sprite must be set before ChangeSprite, which reshapes whatever the renderer holds;
    // this way the sprite it held before keeps its mesh.
    spriteRenderer->SetSprite(platform::Sprite::Create(texture, platform::Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1));
    ChangeSprite();
    // The mask comes last, so it receives the sprite with its mesh already replaced.
    if (auto* mask = GetComponent<platform::SpriteMask>()) mask->SetSprite(spriteRenderer->sprite());
    else platform::Log::Error(std::string(kTag) + "\"" + gameObject()->Name() + "\" has no sprite mask.");
}

NH_REGISTER_COMPONENT(OverrideSpriteGeometry);
