/*
 * Swaps sprites by name, in two kinds of place: the frame lists of sequences and the current
 * sprites of renderers. SetSkin sends each set sprite through Replacement, which searches the
 * override list; Awake may trigger this once. GetBaseNames goes the other way and fills the
 * override list from the sprites now in use.
 */
#include "shell/view/SpriteReskin.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

NH_REGISTER_COMPONENT(SpriteReskin);
namespace {
void RegisterReskinMethods() {
    platform::ComponentRegistry::RegisterMethod("SpriteReskin", "SetSkin", &SpriteReskin::SetSkin);
}
}  // namespace
NH_STATIC_INIT(RegisterReskinMethods);

void SpriteReskin::Awake() {
    if (_changeOnAwake) SetSkin();
}

platform::Sprite* SpriteReskin::Replacement(platform::Sprite* sprite) const {
    // A linear search that stops at the first match, so entry order decides between duplicates. A
    // matching entry without an override returns null, which differs from no match, where the
    // sprite itself comes back.
    for (const SkinOverride& o : _overrides)
        if (o.Name == sprite->Name()) return o.Override.Get();
    return sprite;
}

void SpriteReskin::SetSkin() {
    for (const auto& sequence : _sequences) {
        if (!sequence) continue;
        // The loop takes frames by reference, so the sequence's own list is rewritten. Nothing is
        // redrawn here: a new frame appears when the sequence next shows it.
        for (auto& frame : sequence->Sprites())
            if (frame) frame = Replacement(frame.Get());
    }
    for (const auto& renderer : _spriteRenderers)
        if (renderer && renderer->sprite()) renderer->SetSprite(Replacement(renderer->sprite()));
}

void SpriteReskin::GetBaseNames() {
    auto add = [this](platform::Sprite* sprite) {
        if (!sprite) return;
        // Checked against the growing list, so a name shared by several frames is added once.
        bool known = std::any_of(_overrides.begin(), _overrides.end(), [&](const SkinOverride& o) { return o.Name == sprite->Name(); });
        if (!known) _overrides.push_back({sprite->Name(), nullptr});
    };
    for (const auto& sequence : _sequences)
        if (sequence)
            for (const auto& frame : sequence->Sprites()) add(frame.Get());
    for (const auto& renderer : _spriteRenderers)
        if (renderer) add(renderer->sprite());
}

void SpriteReskin::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_spriteRenderers", _spriteRenderers);
    r.ReadRefs("_sequences", _sequences);
    r.Read("_changeOnAwake", _changeOnAwake);
    if (r.Has("_overrides")) {
        _overrides.clear();
        r.ForEachRecord("_overrides", [this](platform::SceneReader& entry) {
            SkinOverride o;
            entry.Read("Name", o.Name);
            std::string path;
            if (entry.Read("Override", path) && !path.empty()) o.Override = platform::Sprite::Find(path);
            _overrides.push_back(std::move(o));
        });
    }
}
