/*
 * Registers SceneObjectListener as a scene component and reads from its scene record the two
 * events raised on enabling and disabling.
 */
#include "core/patterns/SceneObjectListener.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::Framework::Utilities::Patterns {

NH_REGISTER_COMPONENT(SceneObjectListener);

void SceneObjectListener::Deserialize(platform::SceneReader& reader) {
    reader.ReadEvent("Enabled", Enabled);
    reader.ReadEvent("Disabled", Disabled);
}

}  // namespace Fennmoor::Framework::Utilities::Patterns
