#include "shell/view/CurvedAnimation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Random.h"

using platform::Vector3;

NH_REGISTER_COMPONENT(CurvedAnimation);

void CurvedAnimation::Awake() {
    if (!canvas) canvas = GetComponent<platform::Canvas>();
}

platform::Image* CurvedAnimation::mRenderer() {
    if (!_renderer) _renderer = GetComponent<platform::Image>();
    return _renderer.Get();
}

void CurvedAnimation::Play(Vector3 StartPosition, Vector3 TargetPosition, platform::Sprite*) {
    StartFlight(StartPosition, TargetPosition);
}

void CurvedAnimation::PlayOnLayer(Vector3 StartPosition, Vector3 TargetPosition, platform::Sprite*, bool customLayer,
                                  const std::string& customLayerName) {
    if (!canvas) canvas = GetComponent<platform::Canvas>();
    if (customLayer && canvas) canvas->SetSortingLayerName(customLayerName);
    StartFlight(StartPosition, TargetPosition);
}

void CurvedAnimation::StartFlight(Vector3 start, Vector3 target) {
    if (AnimatedNum.Running()) StopCoroutine(AnimatedNum);
    AnimatedNum = {};
    gameObject()->SetActive(true);
    if (!gameObject()->activeInHierarchy()) {
        // Under a hidden parent the flight cannot run: it lands at once, so its currency is credited
        // and the particle goes back to its pool.
        Land();
        return;
    }
    AnimatedNum = StartCoroutine(Flight(start, target));
}

platform::Routine CurvedAnimation::Flight(Vector3 start, Vector3 target) {
    const double forcedFinish = platform::Time::timeAsDouble() + 3;
    float t = 0;
    platform::Transform* self = transform();
    self->SetPosition(target);
    const Vector3 T = self->localPosition();
    self->SetPosition(start);
    const Vector3 S = self->localPosition();
    const float r = platform::Random::Range(-1000.0f, 1000.0f);
    const Vector3 R{S.x - r, S.y, S.z};
    while (t <= 1) {
        const float u = 1 - t;
        const float a = u * u, b = 2 * t * u, c = t * t;
        self->SetLocalPosition({a * S.x + b * R.x + c * T.x, a * S.y + b * R.y + c * T.y, self->position().z});
        t += speed;
        if (platform::Time::timeAsDouble() > forcedFinish) break;
        co_await fixedWait;
    }
    PayNow();
    co_await fixedWait;
    Land();
}

void CurvedAnimation::PayNow() {
    if (!endCall) return;
    auto call = std::move(endCall);
    endCall = nullptr;
    call();
}

void CurvedAnimation::Land() {
    // Cleared first: the controller deactivates the particle from AnimationEnd, which must not read as a
    // flight cut short.
    AnimatedNum = {};
    PayNow();
    AnimationEnd.Raise(this);
    AnimationReset.Raise(this);
}

void CurvedAnimation::Interrupt() {
    if (!gameObject()->activeInHierarchy()) return;
    StopAllCoroutines();
    AnimatedNum = {};
    PayNow();
    gameObject()->SetActive(false);
    AnimationEnd.Clear();
    AnimationReset.Raise(this);
}

void CurvedAnimation::OnDisable() {
    // Deactivated mid-flight (a hidden screen above it): the flight's routine stops with it, so it lands
    // now instead of being lost with its currency.
    if (AnimatedNum.Running() && !gameObject()->activeInHierarchy()) {
        StopCoroutine(AnimatedNum);
        Land();
    }
}

void CurvedAnimation::OnDestroy() {
    if (AnimatedNum.Running()) PayNow();
}

void CurvedAnimation::Deserialize(platform::SceneReader& reader) {
    reader.Read("speed", speed);
    reader.ReadRef("canvas", canvas);
}
