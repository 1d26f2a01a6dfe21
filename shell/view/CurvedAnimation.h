#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

class CurvedAnimation;

// A listener of a particle's flight events.
using CurrencyDelegate = std::function<void(CurvedAnimation*)>;

// An authoring-editor note on a field; no run-time behaviour.
struct IconInfoAttribute {
    std::string tooltip;
};

// A currency image flying across the UI along a randomly bowed quadratic curve, one curve step per
// physics step. Its arrival callback runs when it lands; then it reports the end of its flight.
class CurvedAnimation : public platform::Behaviour {
public:
    // Raised with the particle when its flight is over (its controller takes it back), then AnimationReset.
    platform::Event<CurvedAnimation*> AnimationEnd;
    platform::Event<CurvedAnimation*> AnimationReset;
    // The arrival callback of the current flight; cleared once it has run.
    std::function<void()> endCall;
    // Growth of the curve parameter per physics step.
    float speed = 0.04f;
    // The flight in progress.
    platform::Coroutine AnimatedNum;
    // The particle's own canvas, used only for its sorting layer.
    platform::Ref<platform::Canvas> canvas;
    // The wait for the next physics step, shared by every flight.
    static inline const platform::WaitForFixedUpdate fixedWait{};

    // The image on the same object, looked up on first use.
    platform::Image* mRenderer();

    // Flies from one world position to another, stopping a flight in progress without calling anything.
    // The sprite is not used here (the controller sets the image first).
    void Play(platform::Vector3 StartPosition, platform::Vector3 TargetPosition, platform::Sprite* iSprite);
    // Play, first putting the particle's canvas on `customLayerName` when `customLayer` is set.
    void PlayOnLayer(platform::Vector3 StartPosition, platform::Vector3 TargetPosition, platform::Sprite* iSprite,
                     bool customLayer, const std::string& customLayerName);
    // Stops a flight at once, hidden: its arrival is paid, but it reports no end to the controller.
    void Interrupt();
    // Runs the arrival callback now, at most once; the flight goes on without it.
    void PayNow();
    bool Flying() const { return AnimatedNum.Running(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void StartFlight(platform::Vector3 start, platform::Vector3 target);
    platform::Routine Flight(platform::Vector3 start, platform::Vector3 target);
    // The end of a flight: the arrival (when still due), AnimationEnd and AnimationReset.
    void Land();

    platform::Ref<platform::Image> _renderer;
};
