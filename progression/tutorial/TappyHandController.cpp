/*
 * Shows one hand object at a time and moves it with a coroutine. ShowTappyHand stops the earlier
 * motion, picks the hand by kind, places it and starts HandRoutine, which runs until the hand is
 * hidden, replaced or loses a target. The kind chooses just the object: whether the hand follows
 * or glides depends on the second target. _currentHand links the routine with HideTappyHand.
 */
#include "progression/tutorial/TappyHandController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/Quaternion.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

NH_REGISTER_COMPONENT_AS(Fennmoor::Nookhaven::Tutorial::TappyHandController, "TappyHandController");

namespace Fennmoor::Nookhaven::Tutorial {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

float TappyHandController::TransformOffset(float offset) const {
    const platform::Camera* camera = _mainCamera.Get();
    if (!_transformOffset || !camera || _defaultTargetZoom == 0) return offset;
    // With an authored zoom of 10 and a camera size of 20, an offset of 1.5 becomes 3, which keeps
    // its size on screen. Without a camera or with a zoom of 0 the offset is used unscaled.
    return offset * (camera->orthographicSize / _defaultTargetZoom);
}

Vector2 TappyHandController::GetTargetPosition(Vector3 position, Vector2 offset) const {
    return {position.x + TransformOffset(offset.x), position.y + TransformOffset(offset.y)};
}

Vector3 TappyHandController::PointOf(const GameObject& target, Vector2 offset) const {
    const Vector2 p = GetTargetPosition(target.transform()->position(), offset);
    return {p.x, p.y, 0};
}

void TappyHandController::ShowTappyHand(const TappyHandSettings& settings) {
    // Looked up on each show, since this singleton persists while the main camera may change.
    _mainCamera = platform::Camera::main();
    StopAllCoroutines();
    if (GameObject* previous = _currentHand.Get()) platform::Tweens::Kill(previous->transform());
    const auto index = static_cast<size_t>(settings.handType);
    // Drag is 2, so a list of two hands has none for it and gives null.
    GameObject* hand = index < _hands.size() ? _hands[index].Get() : nullptr;
    if (!hand) {
        platform::Log::Error("[TappyHandController] There is no hand of the kind " + std::to_string(index) + ".");
        return;
    }
    _currentHand = hand;
    _currentSettings = settings;
    hand->SetActive(true);
    // Placed directly, so the hand does not slide in from where it last stood.
    if (GameObject* target = settings.Target.Get()) hand->transform()->SetPosition(PointOf(*target, settings.Offset));
    hand->transform()->SetLocalRotation(platform::Quaternion::Euler(0, 0, settings.Angle));
    StartCoroutine(HandRoutine(settings));
}

void TappyHandController::HideTappyHand() {
    StopAllCoroutines();
    if (GameObject* hand = _currentHand.Get()) {
        hand->SetActive(false);
        platform::Tweens::Kill(hand->transform());
    }
}

// The settings are taken by value because the coroutine outlives the call that started it, and a
// reference could dangle.
platform::Routine TappyHandController::HandRoutine(TappyHandSettings settings) {
    for (;;) {
        GameObject* hand = _currentHand.Get();
        GameObject* target = settings.Target.Get();
        // A second target that was given and is gone counts as gone too.
        if (!hand || !target || settings.Target2.WasDestroyed()) {
            HideTappyHand();
            co_return;
        }
        platform::Transform* t = hand->transform();
        if (!settings.Target2) {
            const Vector3 point = PointOf(*target, settings.Offset);
            // The limit is on the squared distance: 1e-10 means 1e-5 units. Beyond it, a new 0.1
            // second move starts from the hand's present place, so the hand trails a moving
            // target.
            if ((t->position() - point).sqrMagnitude() >= 1e-10f) {
                platform::Tweens::Kill(t);
                platform::Tweens::Move(t, point, 0.1f);
            }
            co_await platform::WaitForEndOfFrame{};
            continue;
        }
        // Both points are read once per pass, so a target that moves during the glide is taken up
        // on the next pass.
        const Vector3 b = PointOf(*settings.Target2.Get(), settings.Offset2);
        t->SetPosition(PointOf(*target, settings.Offset));
        platform::Tweens::Scale(t, 1.0f, 0.2f).SetEase(platform::Ease::OutBack);
        // The waits are a little shorter than the tweens, so the phases overlap: growing starts at
        // 0, gliding at 0.19, shrinking at 1.14, and the pass ends at about 1.34 seconds.
        co_await platform::WaitForSeconds{0.19f};
        platform::Tweens::Move(t, b, 1.0f).SetEase(platform::Ease::InOutSine);
        co_await platform::WaitForSeconds{0.95f};
        platform::Tweens::Scale(t, 0.0f, 0.2f).SetEase(platform::Ease::InBack);
        co_await platform::WaitForSeconds{0.2f};
        // Ends leftover tweens before the next pass puts the hand back at the first target.
        platform::Tweens::Kill(t);
        co_await platform::WaitForEndOfFrame{};
    }
}

void TappyHandController::Deserialize(platform::SceneReader& r) {
    SceneSingleton::Deserialize(r);
    r.ReadRefs("_hands", _hands);
    r.Read("_defaultTargetZoom", _defaultTargetZoom);
    r.Read("_transformOffset", _transformOffset);
}

}  // namespace Fennmoor::Nookhaven::Tutorial
