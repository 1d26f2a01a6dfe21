/*
 * Turns each spawn request into a Spawn record and launches it through Fly, either straight away
 * or step by step from a coroutine that works through a bunch. Fly takes a particle from the front
 * of currencyPool, making one if the pool is empty, and a landed particle comes back through
 * EnqueueParticle. An arrival callback is handed to the particle, or run on the spot when no
 * flight can start. Bunches still spawning are tracked in _bunches, so pause, quit, deactivation
 * and destruction can stop their routines and pay the remaining steps. Callbacks may call back
 * into the controller, so lists and counters are updated before callbacks run.
 */
#include "shell/view/ParticleController.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"

using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace Brackenfold::Particles {

// Scene data names the component by this string in its "type" field.
NH_REGISTER_COMPONENT_AS(ParticleController, "ParticleController");

// State of one running bunch, shared by its coroutine and _bunches. Both advance the same next
// counter, so whichever takes over continues where the other stopped.
struct ParticleController::Bunch {
    int steps = 0;
    Vector3 origin;
    platform::Sprite* sprite = nullptr;
    // Holds the target as an index or a Ref, not a position, so Fly looks it up again for each
    // particle: a counter that moves or disappears mid-bunch affects the particles still to come.
    Spawn spawn;
    float delay = 0;
    Action endCallback, intervalCallback, spawnCallback;
    int next = 0;  // the index of the next particle to spawn
    platform::Coroutine routine;

    // With steps = 7, indexes 0 to 5 get intervalCallback and index 6 gets endCallback; with steps
    // = 1 only endCallback is used. The returned reference is to the shared callback, so callers
    // must copy or call it, never move from it.
    Action& ArrivalOf(int index) { return index == steps - 1 ? endCallback : intervalCallback; }
};

// ---- single particles ----

ParticleController::Spawn ParticleController::ToIndex(eParticleTarget target) {
    // The index is not checked here; Fly does that at launch, after the canvas guard.
    Spawn spawn;
    spawn.guarded = true;
    spawn.targetIndex = static_cast<int>(target);
    return spawn;
}

// Leaves guarded false, so a flight to a transform starts even while the canvas's parent is
// inactive.
ParticleController::Spawn ParticleController::ToTransform(Transform* target, platform::RectTransform* newParent) {
    Spawn spawn;
    spawn.target = target;
    spawn.newParent = newParent;
    return spawn;
}

// Works on its own copy, so it can wrap the result of either ToIndex or ToTransform and keeps the
// target, guard and parent already set.
ParticleController::Spawn ParticleController::OnLayer(Spawn spawn, bool customLayer, const std::string& customLayerName) {
    spawn.onLayer = true;
    spawn.customLayer = customLayer;
    spawn.layerName = customLayerName;
    return spawn;
}

void ParticleController::SpawnParticle(Vector3 origin, platform::Sprite* iSprite, eParticleTarget target,
                                       Action endCallBack) {
    Fly(origin, iSprite, ToIndex(target), std::move(endCallBack));
}

void ParticleController::SpawnParticle(Vector3 origin, platform::Sprite* iSprite, Transform* target,
                                       Action endCallBack, platform::RectTransform* particleParent) {
    Fly(origin, iSprite, ToTransform(target, particleParent), std::move(endCallBack));
}

void ParticleController::SpawnParticleOnLayer(Vector3 origin, platform::Sprite* iSprite, Transform* target,
                                              Action endCallBack, bool customLayer, const std::string& customLayerName) {
    Fly(origin, iSprite, OnLayer(ToTransform(target), customLayer, customLayerName), std::move(endCallBack));
}

void ParticleController::SpawnParticleOnLayer(Vector3 origin, platform::Sprite* iSprite, eParticleTarget target,
                                              Action endCallBack, bool customLayer, const std::string& customLayerName) {
    Fly(origin, iSprite, OnLayer(ToIndex(target), customLayer, customLayerName), std::move(endCallBack));
}

// Looks at the active flag of the direct parent alone, not at CanvasRect itself or at higher
// ancestors. Without a CanvasRect or a parent the canvas counts as shown.
bool ParticleController::CanvasHidden() const {
    Transform* parent = CanvasRect ? CanvasRect->parent() : nullptr;
    return parent && !parent->gameObject()->activeSelf();
}

// Launches one particle or pays its arrival at once; the single and bunch spawns all end here. The
// callback is taken by value because a bunch passes the same intervalCallback for many particles.
void ParticleController::Fly(Vector3 origin, platform::Sprite* iSprite, const Spawn& spawn, Action endCallBack) {
    // Refers to the parameter itself, so it must not be used once endCallBack has been moved into
    // the particle.
    auto payNow = [&endCallBack] {
        if (endCallBack) endCallBack();
    };
    Transform* target = nullptr;
    if (spawn.guarded) {
        // The canvas is hidden: nothing flies, but the currency is still credited.
        if (CanvasHidden()) return payNow();
        // With two targets, indexes 2 and 3 throw. The throw comes before any payment or change to
        // the pool.
        if (spawn.targetIndex < 0 || spawn.targetIndex >= static_cast<int>(ParticleTargets.size()))
            throw std::out_of_range("[ParticleController] There is no particle target at index " +
                                    std::to_string(spawn.targetIndex) + ".");
        target = ParticleTargets[spawn.targetIndex].Get();
    } else {
        target = spawn.target.Get();
    }
    if (!target) {
        platform::Log::Error("[ParticleController] The particle's target is missing; its arrival is paid at once.");
        return payNow();
    }
    while (!currencyPool.empty() && !currencyPool.front()) currencyPool.pop_front();  // destroyed while idle
    // newParent matters only on this path: a reused particle stays under the parent it already
    // has. If no particle can be made, the arrival is still paid.
    if (currencyPool.empty() && !CreateNewObject(spawn.newParent)) return payNow();

    // After a creation the pool held nothing else, so the front is the new particle.
    CurvedAnimation* particle = currencyPool.front().Get();
    // Must be set before Play: under a hidden parent the particle lands during that call, and the
    // callback has to be in place by then.
    if (endCallBack) particle->endCall = std::move(endCallBack);
    if (iSprite)
        if (platform::Image* image = particle->mRenderer()) image->SetSprite(iSprite);
    // Must leave the pool before Play. A particle that lands during the call is queued again at
    // once; were it still at the front, EnqueueParticle would see a duplicate and skip it, and a
    // later pop would then lose it.
    currencyPool.pop_front();
    // A custom layer name is ignored unless customLayer is set. A plain Play leaves the sorting
    // layer from an earlier flight as it was.
    if (spawn.onLayer)
        particle->PlayOnLayer(origin, target->position(), iSprite, spawn.customLayer,
                              spawn.customLayer ? spawn.layerName : DefaultLayerName);
    else
        particle->Play(origin, target->position(), iSprite);
}

// ---- bunches ----

void ParticleController::SpawnBunch(int steps, Vector3 ImagePosition, platform::Sprite* iSprite, eParticleTarget Target,
                                    float delay, Action endCallback, Action intervalCallback, Action spawnCallback) {
    StartBunch(steps, ImagePosition, iSprite, ToIndex(Target), delay, std::move(endCallback),
               std::move(intervalCallback), std::move(spawnCallback));
}

void ParticleController::SpawnBunch(int steps, Vector3 ImagePosition, platform::Sprite* iSprite,
                                    Transform* TargetTransform, float delay, Action endCallback, Action intervalCallback,
                                    Action spawnCallback) {
    StartBunch(steps, ImagePosition, iSprite, ToTransform(TargetTransform), delay, std::move(endCallback),
               std::move(intervalCallback), std::move(spawnCallback));
}

void ParticleController::SpawnBunchOnRect(int steps, Vector3 ImagePosition, platform::Sprite* iSprite, Transform* Target,
                                          platform::RectTransform* parentRect, float delay, Action endCallback,
                                          Action intervalCallback, Action spawnCallback) {
    StartBunch(steps, ImagePosition, iSprite, ToTransform(Target, parentRect), delay, std::move(endCallback),
               std::move(intervalCallback), std::move(spawnCallback));
}

void ParticleController::TrySpawnBunchOnLayer(int steps, Vector3 ImagePosition, platform::Sprite* iSprite,
                                              Transform* TargetTransform, float delay, Action endCallback,
                                              Action intervalCallback, Action spawnCallback, bool customLayer,
                                              const std::string& customLayerName) {
    StartBunch(steps, ImagePosition, iSprite, OnLayer(ToTransform(TargetTransform), customLayer, customLayerName), delay,
               std::move(endCallback), std::move(intervalCallback), std::move(spawnCallback));
}

void ParticleController::TrySpawnBunchOnLayer(int steps, Vector3 ImagePosition, platform::Sprite* iSprite,
                                              eParticleTarget Target, float delay, Action endCallback,
                                              Action intervalCallback, Action spawnCallback, bool customLayer,
                                              const std::string& customLayerName) {
    StartBunch(steps, ImagePosition, iSprite, OnLayer(ToIndex(Target), customLayer, customLayerName), delay,
               std::move(endCallback), std::move(intervalCallback), std::move(spawnCallback));
}

void ParticleController::StartBunch(int steps, Vector3 origin, platform::Sprite* iSprite, Spawn spawn, float delay,
                                    Action endCallback, Action intervalCallback, Action spawnCallback) {
    // Zero or negative steps run no callback, not even endCallback.
    if (steps <= 0) return;
    auto bunch = std::make_shared<Bunch>();
    bunch->steps = steps;
    bunch->origin = origin;
    bunch->sprite = iSprite;
    bunch->spawn = std::move(spawn);
    bunch->delay = delay;
    bunch->endCallback = std::move(endCallback);
    bunch->intervalCallback = std::move(intervalCallback);
    bunch->spawnCallback = std::move(spawnCallback);
    // Paying here runs the arrivals only, not spawnCallback. Two steps with an interval credit of
    // 1 and an end credit of 2 pay 3 before the call returns.
    if (!gameObject()->activeInHierarchy()) {
        // An inactive controller runs no routine: the whole bunch is paid at once instead.
        platform::Log::Warning("[ParticleController] The controller is inactive; a bunch of " + std::to_string(steps) +
                               " particles is paid at once without flying.");
        for (int i = 0; i < steps; ++i)
            if (Action& arrival = bunch->ArrivalOf(i)) arrival();
        return;
    }
    // Listed before the routine starts, because the first particle is spawned inside
    // StartCoroutine, before it returns.
    _bunches.push_back(bunch);
    bunch->routine = StartCoroutine(RunBunch(bunch));
}

// The pointer is taken by value so that the coroutine's own frame keeps the bunch alive across the
// waits.
platform::Routine ParticleController::RunBunch(std::shared_ptr<Bunch> bunch) {
    while (bunch->next < bunch->steps) {
        // Counted as spawned before Fly and the callbacks run, so a payout triggered from one of
        // them does not pay this step a second time.
        const int index = bunch->next++;
        Fly(bunch->origin, bunch->sprite, bunch->spawn, bunch->ArrivalOf(index));
        if (bunch->spawnCallback) bunch->spawnCallback();
        // Also waits after the last spawn, so a finished bunch stays listed for one more delay;
        // paying it then finds next equal to steps and runs nothing.
        co_await platform::WaitForSeconds{bunch->delay};
    }
    std::erase(_bunches, bunch);
}

// Ends the running bunches and pays only the steps not yet spawned. For 7 steps with next at 3, it
// runs intervalCallback for indexes 3 to 5 and endCallback for 6; the three already launched carry
// their own callbacks.
void ParticleController::PayBunches() {
    // The list is taken over first, so a callback that starts a new bunch adds to the emptied
    // _bunches and does not disturb this loop.
    auto bunches = std::move(_bunches);
    _bunches.clear();
    for (auto& bunch : bunches) {
        // A routine the engine already dropped (the world going away) has nothing left to pay.
        if (!bunch->routine.Running()) continue;
        // Stopped before paying, so the routine cannot spawn steps that are paid here. It then
        // never reaches its own erase, which the emptied list makes unnecessary.
        StopCoroutine(bunch->routine);
        while (bunch->next < bunch->steps)
            if (Action& arrival = bunch->ArrivalOf(bunch->next++)) arrival();
    }
}

void ParticleController::PayInFlight() {
    PayBunches();
    // Copied because a callback may spawn and make _particles grow during the loop. Copying after
    // PayBunches includes particles made by the bunches' callbacks.
    auto particles = _particles;
    for (auto& particle : particles)
        if (particle && particle->Flying()) particle->PayNow();
}

// ---- the pool ----

void ParticleController::EnqueueParticle(CurvedAnimation* lAnimation) {
    if (!platform::IsAlive(lAnimation)) return;
    lAnimation->gameObject()->SetActive(false);
    // Queuing an idle particle twice would later hand the same object to two flights.
    if (std::find(currencyPool.begin(), currencyPool.end(), Ref<CurvedAnimation>(lAnimation)) == currencyPool.end())
        currencyPool.emplace_back(lAnimation);
}

// Adds the copy to the back of the pool as well as returning it, so a caller must not enqueue it
// again. The scene template takes precedence over templateAsset.
CurvedAnimation* ParticleController::CreateNewObject(platform::RectTransform* overrideParent) {
    Transform* parent = overrideParent ? overrideParent : CanvasRect.Get();
    platform::GameObject* copy = nullptr;
    if (template_) copy = platform::Instantiate(template_->gameObject(), parent, false);
    else if (templateAsset) copy = platform::Instantiate(templateAsset, parent, false);
    else platform::Log::Error("[ParticleController] There is no particle template to copy.");
    if (!copy) return nullptr;
    auto* particle = copy->GetComponent<CurvedAnimation>();
    if (!particle) {
        platform::Log::Error("[ParticleController] The particle template has no CurvedAnimation.");
        platform::Object::Destroy(copy);
        return nullptr;
    }
    currencyPool.emplace_back(particle);
    copy->transform()->SetParent(parent, true);
    // A template scaled to 2 gives particles of scale 1 unless the override flag is set.
    if (!templateOverridesDefaultScale) copy->transform()->SetLocalScale(Vector3::one());
    // Captures a Ref, not this, because a particle lives under the canvas and may outlive the
    // controller.
    particle->AnimationEnd.Subscribe([self = Ref<ParticleController>(this)](CurvedAnimation* landed) {
        if (self) self->EnqueueParticle(landed);
    });
    _particles.emplace_back(particle);
    return particle;
}

// Goes through the screen: world position to screen point, then onto the plane of CanvasRect. A
// zero result for failure looks the same as a genuine point at the origin.
Vector3 ParticleController::transformWorldToCanvas(Transform* WorldObject) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera || !WorldObject || !CanvasRect) return {};
    Vector3 screen = camera->WorldToScreenPoint(WorldObject->position());
    Vector3 world;
    if (!platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(CanvasRect.Get(), {screen.x, screen.y},
                                                                           nullptr, world))
        return {};
    return world;
}

// ---- lifecycle ----

void ParticleController::OnApplicationPause(bool paused) {
    // Resuming needs no action, since what was due has been paid and paid flights simply finish.
    if (paused) PayInFlight();
}

void ParticleController::OnApplicationQuit() { PayInFlight(); }

void ParticleController::OnDisable() {
    // Deactivated, the bunches' routines stop: what they have yet to spawn is paid now.
    if (!gameObject()->activeInHierarchy()) PayBunches();
}

// Bunches already paid in OnDisable are no longer listed, so they are not paid again.
void ParticleController::OnDestroy() { PayBunches(); }

void ParticleController::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("template", template_);
    reader.ReadAsset("templateAsset", templateAsset);
    reader.Read("templateOverridesDefaultScale", templateOverridesDefaultScale);
    reader.ReadRef("CanvasRect", CanvasRect);
    reader.ReadRefs("ParticleTargets", ParticleTargets);
    std::vector<std::string> sprites;
    // The existing list is replaced only when the read succeeds.
    if (reader.Read("ParticleSprites", sprites)) {
        ParticleSprites.clear();
        // An empty path keeps its place as a null sprite so that later indexes still match: an
        // empty path followed by "Sprites/Gem" puts the gem at index 1.
        for (const std::string& path : sprites)
            ParticleSprites.push_back(path.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(path));
    }
}

}  // namespace Brackenfold::Particles
