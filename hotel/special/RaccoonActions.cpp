/*
 * Drives a special guest that hunts visitors who are busy at the main zone's places. Initialize
 * subscribes to the controller and the places, sets the start position and starts the Search
 * coroutine, which alternates between chasing a visitor and wandering over the grid. Walks report
 * back through callbacks that clear the flags Search waits on, and a running walk number sorts out
 * reports from replaced walks. Place events can switch the chase to a nearer visitor or restart
 * the search while it is under way.
 */
#include "hotel/special/RaccoonActions.h"

#include <algorithm>
#include <cmath>

#include "hotel/guests/GuestController.h"
#include "hotel/navigation/AstarGrid.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlaceActivity.h"
#include "hotel/places/PlacesManager.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/special/SpecialGuestController.h"
#include "hotel/special/SpecialGuestsController.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT_AS(Wadewell::RaccoonActions, "RaccoonActions");

namespace Wadewell {

using Fennmoor::Nookhaven::HotelController;

namespace {
constexpr const char* kStartInfo = "Raccoon";
// The wander's offsets: whole cells in [-5, 4] on each axis.
constexpr int32_t kFleeMin = -5, kFleeMaxExclusive = 5;
// Draws (one a frame) before a wander without any ground cell around gives up, so the search goes on.
constexpr int kFleeDraws = 120;

// Drops z, so distances between guests and places are compared on the plane alone.
platform::Vector2 PlanePosition(const platform::Component* c) { return platform::Vector2(c->transform()->position()); }
}  // namespace

// The first listed zone manager counts as the main one. Null when there is no hotel instance or
// the list is empty.
ZoneManager* RaccoonActions::MainZone() {
    if (!HotelController::IsInstanceAvailable()) return nullptr;
    auto& managers = HotelController::Instance()->ZoneManagers();
    return managers.empty() ? nullptr : managers.front().Get();
}

// Any missing link in the chain gives an empty list, so callers can loop over the result without
// checks of their own.
std::vector<Place*> RaccoonActions::MainZonePlaces() {
    ZoneManager* main = MainZone();
    ServiceQueue* queue = main ? main->ServiceQueue() : nullptr;
    PlacesManager* places = queue ? queue->Places() : nullptr;
    return places ? places->Places() : std::vector<Place*>{};
}

GuestController* RaccoonActions::TargetVisitor() const { return _targetVisitor.Get(); }

// Falls back to this component's own transform when the controller reference is empty.
platform::Vector2 RaccoonActions::Position() const {
    return _controller ? PlanePosition(_controller.Get()) : PlanePosition(this);
}

void RaccoonActions::Initialize() {
    SpecialGuestController* controller = _controller.Get();
    if (!controller) {
        platform::Log::Error("[RaccoonActions] " + Name() + " has no special guest to move.", Name());
        return;
    }
    // Must come before the new subscriptions are added below, or an earlier visit's handlers would
    // still be in the list and events would be handled twice.
    StopListening();
    _isWalking = _isChasing = false;
    _targetVisitor = nullptr;
    _visit.push_back(Listen(controller->HitReceived, [this] { OnHitReceived(); }));
    _visit.push_back(Listen(controller->GroundTriggered, [this] {
        if (_controller) _controller->Cheer();
    }));

    // Its start: one of the points of the unwanted visitors' info.
    SpecialGuestsController* unwanted = nullptr;
    if (HotelController::IsInstanceAvailable())
        if (auto* guests = HotelController::Instance()->GuestsController()) unwanted = guests->UnwantedGuests();
    const SpecialGuestInfo* info = unwanted ? unwanted->GetInfo(kStartInfo) : nullptr;
    std::vector<platform::Transform*> starts;
    if (info)
        for (const auto& t : info->Targets)
            if (t) starts.push_back(t.Get());
    if (starts.empty()) {
        platform::Log::Error(std::string("[RaccoonActions] ") +
                                 (info ? "The \"Raccoon\" info has no start points" : "There is no \"Raccoon\" info of unwanted guests") +
                                 "; the raccoon starts where it stands.",
                             Name());
    } else {
        // The upper bound is exclusive: three start points give an index of 0, 1 or 2.
        controller->transform()->SetPosition(starts[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(starts.size())))]->position());
    }

    for (Place* place : MainZonePlaces())
        _visit.push_back(Listen(place->ActivityStatusChanged, [this](PlaceActivity* activity) { OnActivityStatusChanged(activity); }));
    controller->Cheer();
    // Started after the start position is set, because Search measures its distances from there.
    StartCoroutine(Search());
}

void RaccoonActions::OnRepelled(bool) { StopListening(); }

void RaccoonActions::StopListening() {
    // Dropped at the repel and before a new visit: the pooled raccoon listens for one visit at a time.
    for (platform::Listening& listening : _visit) listening.Stop();
    _visit.clear();
}

platform::Routine RaccoonActions::Search() {
    while (_controller) {
        _controller->Cheer();
        _isWalking = _isChasing = false;
        // The nearest place in use; the first listed wins a tie.
        const platform::Vector2 from = Position();
        Place* nearest = nullptr;
        float best = 0;
        for (Place* place : MainZonePlaces()) {
            if (!place->IsInUse()) continue;
            const float d = platform::Vector2::Distance(from, PlanePosition(place));
            if (!nearest || d < best) {
                nearest = place;
                best = d;
            }
        }
        // The nearest place may still yield no guest, for instance when its guest has no
        // controller; the raccoon then wanders instead of trying the next place.
        IPlaceGuest* busy = nearest ? nearest->GetGuestInActivity(from) : nullptr;
        GuestController* target = busy ? busy->Controller() : nullptr;
        if (target) {
            _targetVisitor = target;
            Chase(target);
            // Released by OnArrived, which clears the flag when the latest walk reports its end.
            co_await platform::WaitWhile{[this] { return _isChasing; }};
            // Read again rather than using the local target: OnActivityStatusChanged may have
            // switched to another visitor during the wait. The visitor must also still be in an
            // activity and within reach, since it may have moved on while the raccoon walked.
            GuestController* reached = _targetVisitor.Get();
            if (_controller && reached && reached->CurrentActivity() &&
                platform::Vector2::Distance(Position(), PlanePosition(reached)) <= _minDistanceToAttack) {
                _controller->HoldCheer();
                _targetVisitor = nullptr;
                reached->SetScared();
                co_await platform::WaitForSeconds{1};
                // The controller is tested again because its reference may have emptied during the
                // one-second wait.
                if (_controller) _controller->Cheer();
                co_await platform::WaitForSeconds{0.2f};
            }
        } else {
            // The integer range excludes 3, so the pause is 0, 1 or 2 seconds.
            co_await platform::WaitForSeconds{static_cast<float>(platform::Random::Range(0, 3))};
            // Flee returns once its walk is ordered, not when the walk ends. Search therefore
            // keeps looking for visitors while the raccoon wanders, and a chase found meanwhile
            // replaces that walk.
            co_await Flee();
        }
        // One look per frame at most, so a chase that ends at once never spins within a frame.
        co_await platform::NextFrame{};
    }
}

void RaccoonActions::Chase(GuestController* target) {
    SpecialGuestController* controller = _controller.Get();
    if (!controller || !target) return;
    const platform::Vector3 at = target->transform()->position();
    // The goal lies one unit beside the visitor, on the side the raccoon comes from. With the
    // visitor at x 4, a raccoon at 7 walks to 5 and one at 2 walks to 3; equal x picks the left
    // side.
    const float side = controller->transform()->position().x > at.x ? 1.0f : -1.0f;
    // Flagged before the walk: a walk that ends at once reports its arrival during the call.
    _isWalking = _isChasing = true;
    // Raised before GoToPoint, so a report from the replaced walk no longer matches, even if it
    // comes during that call.
    const uint64_t walk = ++_walk;
    // The callback can fire after this component is gone, so it holds a reference it can test
    // instead of a bare pointer.
    platform::Ref<RaccoonActions> self(this);
    controller->GoToPoint(at + platform::Vector3(side, 0, 0), [self, walk](Navigator*) {
        if (self) self->OnArrived(walk);
    });
}

void RaccoonActions::OnArrived(uint64_t walk) {
    // If walk 5 was replaced by walk 6, a late report from 5 must not clear the flags that now
    // belong to 6. The latest walk clears both flags, whether it was a chase or a wander.
    if (walk != _walk) return;
    _isWalking = _isChasing = false;
}

platform::Routine RaccoonActions::Flee() {
    Bogstead::AstarGrid* grid = Bogstead::AstarGrid::Instance();
    if (!grid) {
        platform::Log::Error("[RaccoonActions] There is no walking grid; the raccoon stays where it is.", Name());
        co_return;
    }
    // A grid whose scene has no ground colliders classifies every open cell as water: the raccoon then walks
    // where the guests walk.
    const bool ground = HasGround(*grid);
    for (int draw = 0; _controller; ++draw) {
        if (draw == kFleeDraws) {
            // Standing away from the ground (a start point beside the inn): it walks to the nearest cell it may
            // wander on instead.
            Bogstead::GridNode* near = NearestWanderCell(*grid, grid->WorldToCell(_controller->transform()->position()), ground);
            if (!near) {
                platform::Log::Warning("[RaccoonActions] The raccoon found no cell on the walking grid to wander to; it stays.", Name());
                co_return;
            }
            WalkTo(grid->CellCenter(near->cellPos));
            co_return;
        }
        const int32_t dx = platform::Random::Range(kFleeMin, kFleeMaxExclusive);
        const int32_t dy = platform::Random::Range(kFleeMin, kFleeMaxExclusive);
        co_await platform::NextFrame{};
        // Both can disappear while the coroutine is suspended, so the grid is fetched anew before
        // use.
        if (!_controller || !(grid = Bogstead::AstarGrid::Instance())) co_return;
        const platform::Vector3 to = _controller->transform()->position() + platform::Vector3(static_cast<float>(dx), static_cast<float>(dy), 0);
        // A rejected cell costs one draw; a position without a node is rejected too, since
        // Wanderable returns false for null.
        if (!Wanderable(grid->GetNode(grid->WorldToCell(to)), ground)) continue;
        WalkTo(to);
        co_return;
    }
}

bool RaccoonActions::HasGround(const Bogstead::AstarGrid& grid) {
    for (const Bogstead::GridNode& node : grid.Nodes())
        if (node.type == Bogstead::NodeType::Ground) return true;
    return false;
}

bool RaccoonActions::Wanderable(const Bogstead::GridNode* node, bool groundOnly) {
    // With ground on the grid only ground cells count; otherwise any walkable cell does.
    return node && (groundOnly ? node->type == Bogstead::NodeType::Ground : node->walkable());
}

void RaccoonActions::WalkTo(platform::Vector3 to) {
    if (!_controller) return;
    _isWalking = true;
    const uint64_t walk = ++_walk;
    platform::Ref<RaccoonActions> self(this);
    _controller->GoToPoint(to, [self, walk](Navigator*) {
        if (self) self->OnArrived(walk);
    });
}

// Searches ring by ring outwards, so the result comes from the closest ring with a match; within a
// ring, the first cell listed wins. The starting cell itself is not tested.
Bogstead::GridNode* RaccoonActions::NearestWanderCell(Bogstead::AstarGrid& grid, platform::Vector3Int from, bool groundOnly) {
    // The grid's longer side, rounded up, plus one: limits of 20 by 12.5 give a reach of 21 rings.
    const int reach = static_cast<int>(std::ceil(std::max(grid.BottomRightLimit.x - grid.BottomLeftLimit.x, grid.TopRightLimit.y - grid.BottomRightLimit.y))) + 1;
    for (int radius = 1; radius <= reach; ++radius)
        for (Bogstead::Cell cell : Bogstead::AstarGrid::GetRing(from, radius))
            if (Bogstead::GridNode* node = grid.GetNode(cell); Wanderable(node, groundOnly)) return node;
    return nullptr;
}

void RaccoonActions::OnHitReceived() {
    // A hit during a chase does not interrupt it. Otherwise this wander runs beside Search, which
    // keeps going.
    if (!_isChasing) StartCoroutine(Flee());
}

void RaccoonActions::RestartSearch() {
    // The old Search is still waiting on the chase flag; without this stop two searches would run
    // side by side. The new one resets the flags itself.
    StopAllCoroutines();
    StartCoroutine(Search());
}

void RaccoonActions::OnActivityStatusChanged(PlaceActivity* activity) {
    const float now = platform::Time::realtimeSinceStartup();
    // Limits how often the checks below run. With a span of 0.5, an event 0.3 s after the last
    // accepted one is dropped, not queued. The time is stamped even when no chase is running.
    if (now - _lastTimeSinceCheck <= _minSpanBetweenChecks) return;
    _lastTimeSinceCheck = now;
    GuestController* target = _targetVisitor.Get();
    if (!_isChasing || !target) return;
    // The visitor has left both its activity and its place, so the chase is abandoned.
    if (!target->CurrentActivity() && !target->CurrentPlace()) {
        RestartSearch();
        return;
    }
    if (!activity || !activity->IsInUse()) return;
    const platform::Vector2 from = Position();
    const float current = platform::Vector2::Distance(from, PlanePosition(target));
    // Close enough to the current visitor: the raccoon finishes this chase rather than changing
    // its mind.
    if (current <= _closeDistance) return;
    IPlaceGuest* nearer = activity->GetNearestGuestInActivity(from);
    GuestController* candidate = nearer ? nearer->Controller() : nullptr;
    // Only a strictly nearer visitor takes over: with the current one 6 away, a candidate at 4 is
    // chosen and one at 6 is not.
    if (!candidate || candidate == target || platform::Vector2::Distance(from, PlanePosition(candidate)) >= current) return;
    // Set before the new walk, because Search stays suspended through the switch and reads this
    // field when the chase ends.
    _targetVisitor = candidate;
    Chase(candidate);
}

void RaccoonActions::Deserialize(platform::SceneReader& r) {
    SpecialGuestActions::Deserialize(r);
    r.Read("_closeDistance", _closeDistance);
    r.Read("_minDistanceToAttack", _minDistanceToAttack);
    r.Read("_minSpanBetweenChecks", _minSpanBetweenChecks);
}

}  // namespace Wadewell
