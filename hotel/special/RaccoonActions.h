#pragma once
#include <cstdint>
#include <vector>

#include "hotel/special/SpecialGuestActions.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace Bogstead {
class AstarGrid;
class GridNode;
}  // namespace Bogstead

namespace Wadewell {

class GuestController;
class Place;
class PlaceActivity;
class ZoneManager;

// The raccoon: it starts at one of the points of the unwanted visitors' "Raccoon" info, then over and
// over looks for the nearest place in use of the main zone, chases the guest busy there that is nearest
// to it and, reaching it within _minDistanceToAttack, scares it out of the inn. With no place in use it
// wanders to a random ground cell nearby (any walkable cell on a grid without ground; after two seconds of draws
// finding none, to the nearest such cell of the grid, so a raccoon that stands off the ground comes back); a
// tap while it is not chasing sends it wandering too. While it
// chases, a change at a place may turn it to a nearer guest, or back to searching when its target left.
//
// Scene data: {"type": "RaccoonActions", "_controller": path, "_closeDistance": 2, "_minDistanceToAttack": 1,
// "_minSpanBetweenChecks": 0.3}.
class RaccoonActions : public SpecialGuestActions {
public:
    // The hotel's main zone (zone manager 0) and its reception's places; null and empty without them.
    static ZoneManager* MainZone();
    static std::vector<Place*> MainZonePlaces();

    GuestController* TargetVisitor() const;
    bool IsChasing() const { return _isChasing; }
    bool IsWalking() const { return _isWalking; }

    void Initialize() override;
    void OnRepelled(bool autoRepelled) override;

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Search();
    platform::Routine Flee();
    void Chase(GuestController* target);
    void WalkTo(platform::Vector3 to);
    // Whether the grid has ground cells; a cell the raccoon may wander on (ground, or any walkable cell on a grid
    // without ground); the nearest such cell, ring by ring over the grid (null when there is none).
    static bool HasGround(const Bogstead::AstarGrid& grid);
    static bool Wanderable(const Bogstead::GridNode* node, bool groundOnly);
    static Bogstead::GridNode* NearestWanderCell(Bogstead::AstarGrid& grid, platform::Vector3Int from, bool groundOnly);
    void OnArrived(uint64_t walk);
    void OnHitReceived();
    void OnActivityStatusChanged(PlaceActivity* activity);
    void RestartSearch();
    void StopListening();
    platform::Vector2 Position() const;

    float _closeDistance = 2;
    float _minDistanceToAttack = 1;
    bool _isWalking = false;
    bool _isChasing = false;
    platform::Ref<GuestController> _targetVisitor;
    float _minSpanBetweenChecks = 0.3f;
    float _lastTimeSinceCheck = 0;

    uint64_t _walk = 0;  // the walk whose arrival counts
    std::vector<platform::Listening> _visit;  // the controller's hits and landings, the main zone's places
};

}  // namespace Wadewell
