/*
 * Stands between a walker and whichever guest figure is loaded, passing the walker's requests on
 * to that figure's own agent. Enabling subscribes to the container's loaded event and makes this
 * holder the walker's agent; Initialize then starts the load, and OnVisualsLoaded picks the agent.
 * Until one is found, queries give neutral answers and commands are dropped.
 */
#include "hotel/carried/GuestHolder.h"

#include "economy/characters/CharacterData.h"
#include "hotel/carried/TuftkinNavigationController.h"
#include "hotel/guests/VisualContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "shell/view/PoolManager.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(GuestHolder);

bool GuestHolder::IsJumping() const { return _currentGuest && _currentGuest->IsJumping(); }
TuftkinAnimator* GuestHolder::Animator() const { return _currentGuest ? _currentGuest->Animator() : nullptr; }
platform::Transform* GuestHolder::VisualContainer() const {
    return _currentGuest ? _currentGuest->VisualContainer() : nullptr;
}
int GuestHolder::CurrentDirection() const { return _currentGuest ? _currentGuest->CurrentDirection() : 1; }
// Finding an agent is not enough: it must also report its own figure as loaded.
bool GuestHolder::FigureLoaded() const { return _currentGuest && _currentGuest->FigureLoaded(); }

void GuestHolder::SetSorting(int sortingLayer, int sortingOrder) {
    if (_currentGuest) _currentGuest->SetSorting(sortingLayer, sortingOrder);
}
void GuestHolder::SetDirection(int direction) {
    if (_currentGuest) _currentGuest->SetDirection(direction);
}
void GuestHolder::JumpVisualToPivot(std::shared_ptr<JumpParameters> jumpParameters) {
    if (_currentGuest) _currentGuest->JumpVisualToPivot(std::move(jumpParameters));
}
void GuestHolder::AnimateWalk() {
    if (_currentGuest) _currentGuest->AnimateWalk();
}
void GuestHolder::StopWalk() {
    if (_currentGuest) _currentGuest->StopWalk();
}

void GuestHolder::Initialize(CharacterData* guest) {
    _guest = guest;
    if (_navigator) _navigator->SetMovementSpeed(_defaultMovementSpeed);
    // A null guest starts no load, though the speed above is still set.
    if (_visualContainer && guest) _visualContainer->LoadVisuals(static_cast<IDrawable*>(guest));
}

void GuestHolder::OnEnable() {
    if (_visualContainer) ListenWhileEnabled(_visualContainer->VisualsLoaded, [this] { OnVisualsLoaded(); });
    if (_navigator) _navigator->Initialize(this);
}

void GuestHolder::OnVisualsLoaded() {
    platform::GameObject* figure = _visualContainer ? _visualContainer->CurrentVisuals() : nullptr;
    // Cleared before the search, so a missing figure, or one without an agent, cannot leave the
    // previous agent in use.
    _currentGuest = nullptr;
    if (!figure) return;
    // The first component that implements the interface wins, so the figure's component order
    // decides if there are several.
    for (auto* component : figure->GetComponents<platform::Component>())
        if (auto agent = platform::InterfaceRef<INavigatorAgent>::FromObject(component)) {
            _currentGuest = agent;
            return;
        }
}

void GuestHolder::OnDisable() {
    if (_visualContainer) _visualContainer->UnloadVisuals();
    _currentGuest = nullptr;
    if (_navigator) _navigator->SetCurrentArea(nullptr);
    // Recycling comes last, so the object goes back already without figure, agent or area; a
    // holder without this component is simply left disabled.
    if (auto* recycled = GetComponent<RecycledObject>()) recycled->Recycle();
}

void GuestHolder::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_visualContainer", _visualContainer);
    reader.ReadRef("_navigator", _navigator);
    reader.Read("_defaultMovementSpeed", _defaultMovementSpeed);
}

}  // namespace Fennmoor::Nookhaven
