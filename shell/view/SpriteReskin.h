#pragma once
#include <string>
#include <vector>

#include "platform/render2d/SpriteRenderer.h"
#include "shell/view/SpriteSequence.h"

// Swaps the sprites of sequences and sprite renderers by sprite name for those of a skin.
class SpriteReskin : public platform::Behaviour {
public:
    struct SkinOverride {
        std::string Name;
        platform::Ref<platform::Sprite> Override;  // none clears the sprite
    };

    std::vector<platform::Ref<platform::SpriteRenderer>> _spriteRenderers;
    std::vector<platform::Ref<SpriteSequence>> _sequences;
    std::vector<SkinOverride> _overrides;
    bool _changeOnAwake = false;

    // Replaces every set sprite by the override of the first entry with its exact name; unmatched
    // sprites stay.
    void SetSkin();
    // Appends an empty entry for every sprite name that has none yet (an authoring aid).
    void GetBaseNames();

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Sprite* Replacement(platform::Sprite* sprite) const;
};
