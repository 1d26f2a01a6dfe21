/*
 * Moves a target transform between randomly drawn points, with a random rest before each flight.
 * OnEnable places the flyer and starts the Fly coroutine, which does the later movement and calls
 * UpdateFacing after each step. A tap moves nothing itself: it sets a flag and the rest timer,
 * which the coroutine reads when it next runs.
 */
#include "hotel/special/DragonflyBehavior.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT_AS(Wadewell::DragonflyBehavior, "DragonflyBehavior");

namespace Wadewell {

namespace {
// Plane distance at which the flyer has reached its point.
constexpr float kArrived = 0.05f;
}  // namespace

// Empty references are left out before the draw, so null means no live point remains. The draw can
// return the point the flyer is already at; Fly then skips the flight and rests again.
platform::Transform* DragonflyBehavior::RandomPoint() const {
    std::vector<platform::Transform*> points;
    for (const auto& p : _points)
        if (p) points.push_back(p.Get());
    if (points.empty()) return nullptr;
    return points[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(points.size())))];
}

void DragonflyBehavior::OnEnable() {
    platform::Transform* start = RandomPoint();
    if (!_target || !start) {
        platform::Log::Error("[DragonflyBehavior] " + Name() + (_target ? " has no points to fly between." : " has nothing to fly."), Name());
        return;
    }
    _target->SetPosition(start->position());
    _previousPosition = start->position();
    _previousFacing = {-1, -1};
    StartCoroutine(Fly());
}

void DragonflyBehavior::OnPointerDown(platform::PointerEventData&) {
    _tapReceived = true;
    // Pushes the timer past the drawn wait: with a wait of 3 and a maximum of 4, it jumps to 4 and
    // the rest loop's next test fails.
    _elapsedWait = _maxTimeWaiting;
}

platform::Routine DragonflyBehavior::Fly() {
    while (_target) {
        const float wait = platform::Random::Range(_minTimeWaiting, _maxTimeWaiting);
        _elapsedWait = 0;
        _resting = true;
        while (_elapsedWait < wait) {
            co_await platform::NextFrame{};
            _elapsedWait += platform::Time::deltaTime();
        }
        _resting = false;
        _currentTarget = RandomPoint();
        while (_target && _currentTarget &&
               platform::Vector2::Distance(platform::Vector2(_target->position()), platform::Vector2(_currentTarget->position())) > kArrived) {
            const platform::Vector2 at(_target->position());
            const platform::Vector2 to(_currentTarget->position());
            const float step = _movementSpeed * platform::Time::deltaTime();
            // A step that would reach or pass the point lands on it: at speed 2 and a 0.5 s frame
            // the step is 1, so a remaining 0.8 is not overshot.
            const platform::Vector2 next = platform::Vector2::Distance(at, to) <= step ? to : at + (to - at).normalized() * step;
            _target->SetPosition({next.x, next.y, 0});
            UpdateFacing();
            if (_tapReceived) {
                _currentTarget = RandomPoint();
                _tapReceived = false;
            }
            co_await platform::NextFrame{};
        }
        if (!_currentTarget) co_return;
    }
}

void DragonflyBehavior::UpdateFacing() {
    const platform::Vector3 now = _target->position();
    // Must run after the position is set. An axis without movement counts as -1: flying right and
    // level gives (1, -1), hence a scale of (-1, 1).
    const platform::Vector2 facing(now.x > _previousPosition.x ? 1.0f : -1.0f, now.y > _previousPosition.y ? 1.0f : -1.0f);
    if (facing.x != _previousFacing.x || facing.y != _previousFacing.y) {
        // Flipped on x and y; z stays as it is (a zero there would leave nothing to invert).
        const platform::Vector3 scale = _target->localScale();
        _target->SetLocalScale({facing.x > 0 ? -1.0f : 1.0f, facing.y > 0 ? -1.0f : 1.0f, scale.z != 0 ? scale.z : 1.0f});
    }
    _previousPosition = now;
    _previousFacing = facing;
}

void DragonflyBehavior::Deserialize(platform::SceneReader& r) {
    r.Read("_movementSpeed", _movementSpeed);
    r.ReadRefs("_points", _points);
    r.Read("_isWaiting", _isWaiting);
    r.ReadRef("_target", _target);
    r.Read("_minTimeWaiting", _minTimeWaiting);
    r.Read("_maxTimeWaiting", _maxTimeWaiting);
}

}  // namespace Wadewell
