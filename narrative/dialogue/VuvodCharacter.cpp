/*
 * Fills a dialogue speaker from scene data: the base character reads its fields first, then the
 * replacement name, its switch and the two dress asset references are added.
 */
#include "narrative/dialogue/VuvodCharacter.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(VuvodCharacter);

void VuvodCharacter::Deserialize(platform::SceneReader& r) {
    Character::Deserialize(r);
    r.Read("isSaveManagerValue", isSaveManagerValue);
    r.Read("characterNameText", characterNameText);
    r.ReadAsset("dressData", dressData);
    r.ReadAsset("dressDataCollection", dressDataCollection);
}

}  // namespace Brackenfold::Skein
