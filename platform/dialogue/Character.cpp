/*
 * Adds each character to a shared list on construction, so CachedCharacters can find speakers
 * without searching the scene, and fills their fields from scene content. The list is a
 * function-local static, created on first use whatever the order of static initialisation.
 */
#include "platform/dialogue/Character.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/ActiveList.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/Sprite.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(Character);

namespace {
ActiveList<Character>& Created() {
    static ActiveList<Character> list;
    return list;
}
}  // namespace

Character::Character() { Created().Add(this); }

std::vector<Character*> Character::CachedCharacters() { return Created().Items(); }

Sprite* Character::GetPortrait(std::string_view portraitName) const {
    // Empty entries are skipped, and the first of several portraits sharing a name wins.
    for (const auto& p : portraits)
        if (p && p->Name() == portraitName) return p.Get();
    return nullptr;
}

void Character::Deserialize(SceneReader& r) {
    r.Read("nameText", nameText);
    r.Read("description", description);
    r.Read("setSayDialog", setSayDialog);
    ReadColor(r, "nameColor", nameColor);
    ReadSprites(r, "portraits", portraits);
}

}  // namespace platform::dialogue
