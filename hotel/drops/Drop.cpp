/*
 * Hands a tapped drop to DropsManager, then raises Collected, by when the drop may be back in its
 * pool.
 */
#include "hotel/drops/Drop.h"

#include "hotel/drops/DropsManager.h"
#include "platform/engine/SceneReader.h"

namespace Wadewell {

void Drop::OnPointerDown(platform::PointerEventData&) {
    DropsManager::Instance()->CollectDrop(this, true, true);
    Collected.Invoke(this);
}

void Drop::Deserialize(platform::SceneReader& reader) { reader.ReadEvent("Collected", Collected); }

}  // namespace Wadewell
