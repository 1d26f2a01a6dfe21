/*
 * Turns a mouse press and release on the scenery into a tap and answers it. The sensor keeps the
 * world point of the press between frames, compares it with the release, and then passes the tap
 * to the receiver it hit or shows default particles. Both kinds of particles come from the pool.
 */
#include "shell/view/RandomTapSensor.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"
#include "platform/ui/EventSystem.h"
#include "shell/view/Extensions.h"
#include "shell/view/PoolManager.h"

using platform::Vector3;

NH_REGISTER_COMPONENT(RandomTapReceiver);
NH_REGISTER_COMPONENT(RandomTapSensor);

namespace {
constexpr float kTapTolerance = 0.2f;
constexpr float kTapRadius = 0.2f;

void Puff(const platform::GameObjectTemplate* particles, Vector3 at, float duration) {
    if (!particles) return;
    // The template's root name is the pool key, so templates with equal root names share one queue
    // of idle objects.
    PoolManager::Instance()->SpawnTemporalObject({at.x, at.y}, particles->RootName(), particles, duration);
}
}  // namespace

void RandomTapReceiver::OnClickReceived(Vector3 worldPosition) {
    Puff(_tapParticles, worldPosition, _duration);
    TapReceived.Invoke();
}

void RandomTapReceiver::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_tapParticles", _tapParticles);
    r.Read("_duration", _duration);
    r.ReadEvent("TapReceived", TapReceived);
}

void RandomTapSensor::Update() {
    platform::EventSystem* events = platform::EventSystem::current();
    if (events && events->IsPointerOverUI()) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    // Does not return after a press, so a press and release within one frame still count as a tap.
    if (platform::Input::GetMouseButtonDown(0)) _downPosition = camera->ScreenToWorldPoint(platform::Input::mousePosition());
    if (!platform::Input::GetMouseButtonUp(0)) return;
    const Vector3 up = camera->ScreenToWorldPoint(platform::Input::mousePosition());
    // The distance is in world units: a release 0.3 to the side of the press exceeds 0.2 and is
    // dropped.
    if (!Extensions::IsApproximatedTo(up, _downPosition, kTapTolerance)) return;  // a drag is no tap
    // The radius lets a tap slightly beside a collider still hit it.
    platform::Collider2D* hit = platform::Physics2D::OverlapCircle({up.x, up.y}, kTapRadius, _collisionMask);
    if (!hit) {
        Puff(_defaultParticles, up, _duration);
        return;
    }
    // A collider in the mask without a receiver gets a warning and no default particles.
    if (auto* receiver = hit->GetComponent<RandomTapReceiver>()) receiver->OnClickReceived(up);
    else platform::Log::Warning("[RandomTapSensor] \"" + hit->gameObject()->Name() + "\" was tapped but has no tap receiver.");
}

void RandomTapSensor::Deserialize(platform::SceneReader& r) {
    platform::ReadLayerMask(r, "_collisionMask", _collisionMask);
    r.ReadAsset("_defaultParticles", _defaultParticles);
    r.Read("_duration", _duration);
}
