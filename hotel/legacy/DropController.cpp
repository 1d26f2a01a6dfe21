/*
 * Moves the parent, or the object itself when it has none, along a random offset once per
 * enabling, and on a tap leaves a puff there and switches it off.
 */
#include "hotel/legacy/DropController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Random.h"

namespace Bogstead {

NH_REGISTER_COMPONENT(DropController);

platform::Transform* DropController::Dropped() const {
    auto* parent = transform()->parent();
    return parent ? parent : transform();
}

void DropController::OnEnable() {
    platform::Vector2 offset{platform::Random::Range(_min.x, _max.x), platform::Random::Range(_min.y, _max.y)};
    // The start is taken once, so each frame places the drop relative to the same point and steps
    // don't add up.
    StartCoroutine(Fling(offset, Dropped()->position()));
}

platform::Routine DropController::Fling(platform::Vector2 offset, platform::Vector3 start) {
    float elapsed = 0;
    while (elapsed < _dropDuration) {
        elapsed += platform::Time::deltaTime();
        // With a duration of 0.3, a start x of 1 and an offset of 2, 0.15 s gives t = 0.5 and x =
        // 2. The last frame can pass t = 1, where the clamp holds x at its end.
        float t = _dropDuration > 0 ? elapsed / _dropDuration : 1;
        Dropped()->SetPosition({start.x + offset.x * std::clamp(t, 0.0f, 1.0f), start.y + _curve.Evaluate(t) * offset.y, 0});
        co_await platform::NextFrame{};
    }
}

void DropController::OnPointerDown(platform::PointerEventData&) {
    auto* dropped = Dropped();
    if (auto* puff = _puffParticles.Get()) platform::Instantiate(puff, dropped->position(), platform::Quaternion::identity());
    dropped->gameObject()->SetActive(false);
}

void DropController::Deserialize(platform::SceneReader& reader) {
    if (const auto* curve = reader.Raw("_curve")) platform::AnimationCurve::FromJson(*curve, _curve);
    reader.Read("_min", _min);
    reader.Read("_max", _max);
    reader.Read("_dropDuration", _dropDuration);
    reader.ReadAsset("_puffParticles", _puffParticles);
}

}  // namespace Bogstead
