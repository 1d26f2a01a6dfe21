#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render2d/Color.h"

namespace platform {
class Sprite;
}

namespace platform::dialogue {

// A speaker of the flowchart dialogue package: the name shown on the name plate, its colour, its
// portraits and the say dialog it prefers.
class Character : public Behaviour {
public:
    Character();
    std::string nameText;
    Color nameColor = Color::white();
    std::vector<Ref<Sprite>> portraits;
    std::string description;
    // The name of the say dialog this character speaks through ("" for the default one).
    std::string setSayDialog;

    const std::string& NameText() const { return nameText; }
    // The portrait of that name (null when absent).
    Sprite* GetPortrait(std::string_view portraitName) const;

    // The live characters, in creation order (inactive ones included).
    static std::vector<Character*> CachedCharacters();

    void Deserialize(SceneReader& reader) override;
};

}  // namespace platform::dialogue
