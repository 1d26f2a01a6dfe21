/*
 * Swaps the tent's sprite between open and closed, with the shown sprite itself as the only record
 * of the state.
 */
#include "hotel/places/SleepingSpot.h"

#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SpriteRenderer.h"
#include "shell/view/TweenUtilities.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(SleepingSpot);

void SleepingSpot::OpenTent() { Show(_openSprite.Get()); }
void SleepingSpot::CloseTent() { Show(_closedSprite.Get()); }

// False as well when there is no renderer, so false alone does not prove that the closed sprite
// shows.
bool SleepingSpot::IsOpen() const { return _renderer && _renderer->sprite() == _openSprite.Get(); }

// The bounce plays on every call, even if the sprite stays the same.
void SleepingSpot::Show(platform::Sprite* sprite) {
    if (_renderer) _renderer->SetSprite(sprite);
    if (_bounceTween) _bounceTween->TweenAll();
}

void SleepingSpot::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_visualsContainer", _visualsContainer);
    reader.ReadRef("_bounceTween", _bounceTween);
    reader.ReadRef("_renderer", _renderer);
    platform::ReadSprite(reader, "_openSprite", _openSprite);
    platform::ReadSprite(reader, "_closedSprite", _closedSprite);
}

}  // namespace Wadewell
