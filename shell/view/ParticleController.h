#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/Vector.h"
#include "platform/ui/RectTransform.h"
#include "shell/view/CurvedAnimation.h"

namespace Brackenfold::Particles {

// Flies currency images from where currency was earned to the counter that shows it. Callers credit
// the currency in the arrival callbacks, so a counter rises as its particles land. Particles are pooled:
// idle ones wait, inactive, first in first out; the pool grows by one whenever a spawn finds it empty.
//
// No currency is lost to a flight that cannot finish: a particle the canvas guard skips, one whose
// target is missing and one cut short by deactivation run their arrival callback at once; when the
// application pauses or quits, every unpaid arrival of the particles in flight and of the bunches still
// spawning is paid at once (PayInFlight).
class ParticleController : public platform::Behaviour {
public:
    // Indexes into ParticleTargets: soft currency, hard currency, reputation and ad tickets.
    enum class eParticleTarget { coins = 0, gems = 1, storeCoins = 2, iapStoreCoins = 3 };

    std::deque<platform::Ref<CurvedAnimation>> currencyPool;
    // The particle to copy: an object of the scene, or else an object template asset.
    platform::Ref<CurvedAnimation> template_;
    const platform::GameObjectTemplate* templateAsset = nullptr;
    bool templateOverridesDefaultScale = false;
    // The default parent of new particles.
    platform::Ref<platform::RectTransform> CanvasRect;
    // The counters, indexed by eParticleTarget.
    std::vector<platform::Ref<platform::Transform>> ParticleTargets;
    // The currency images; callers pick theirs by the same index.
    std::vector<platform::Sprite*> ParticleSprites;
    static inline const std::string DefaultLayerName = "Default";

    using Action = std::function<void()>;

    // One particle from `origin` (world) to a counter. Skipped, with its arrival paid at once, while the
    // canvas's parent object is inactive. A null sprite keeps the particle's last image.
    void SpawnParticle(platform::Vector3 origin, platform::Sprite* iSprite, eParticleTarget target, Action endCallBack);
    // One particle to a transform; a new particle goes under `particleParent`, or CanvasRect when none.
    void SpawnParticle(platform::Vector3 origin, platform::Sprite* iSprite, platform::Transform* target,
                       Action endCallBack, platform::RectTransform* particleParent = nullptr);
    // One particle on a sorting layer of its own ("Default" when no custom layer is asked).
    void SpawnParticleOnLayer(platform::Vector3 origin, platform::Sprite* iSprite, platform::Transform* target,
                              Action endCallBack, bool customLayer, const std::string& customLayerName);
    void SpawnParticleOnLayer(platform::Vector3 origin, platform::Sprite* iSprite, eParticleTarget target,
                              Action endCallBack, bool customLayer, const std::string& customLayerName);

    // `steps` particles, one every `delay` seconds of scaled time; the last one carries `endCallback`, the
    // others `intervalCallback`; `spawnCallback` runs after each spawn. Returns at once.
    void SpawnBunch(int steps, platform::Vector3 ImagePosition, platform::Sprite* iSprite, eParticleTarget Target,
                    float delay, Action endCallback, Action intervalCallback, Action spawnCallback);
    void SpawnBunch(int steps, platform::Vector3 ImagePosition, platform::Sprite* iSprite,
                    platform::Transform* TargetTransform, float delay, Action endCallback, Action intervalCallback,
                    Action spawnCallback);
    void SpawnBunchOnRect(int steps, platform::Vector3 ImagePosition, platform::Sprite* iSprite,
                          platform::Transform* Target, platform::RectTransform* parentRect, float delay,
                          Action endCallback, Action intervalCallback, Action spawnCallback);
    void TrySpawnBunchOnLayer(int steps, platform::Vector3 ImagePosition, platform::Sprite* iSprite,
                              platform::Transform* TargetTransform, float delay, Action endCallback,
                              Action intervalCallback, Action spawnCallback, bool customLayer,
                              const std::string& customLayerName);
    void TrySpawnBunchOnLayer(int steps, platform::Vector3 ImagePosition, platform::Sprite* iSprite,
                              eParticleTarget Target, float delay, Action endCallback, Action intervalCallback,
                              Action spawnCallback, bool customLayer, const std::string& customLayerName);

    // The end of a particle's flight: deactivated and queued at the back.
    void EnqueueParticle(CurvedAnimation* lAnimation);
    // A new idle particle under `overrideParent` (CanvasRect when none); null without a template.
    CurvedAnimation* CreateNewObject(platform::RectTransform* overrideParent);
    // The object's screen point (main camera) as a world point on the canvas's plane; zero when it fails.
    platform::Vector3 transformWorldToCanvas(platform::Transform* WorldObject);

    // Pays at once every arrival still due: of the particles in flight (they fly on without it) and of the
    // particles the running bunches have yet to spawn (those bunches end). The locator calls this before it
    // writes the save on pause and quit; the controller also does so itself.
    void PayInFlight();
    // Particles this controller made (idle or flying), in the order it made them.
    const std::vector<platform::Ref<CurvedAnimation>>& Particles() const { return _particles; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    struct Bunch;
    // A flight to fly: where to, under which parent a new particle goes, on which layer.
    struct Spawn {
        bool guarded = false;                       // by target index: the canvas guard applies
        int targetIndex = -1;
        platform::Ref<platform::Transform> target;  // by transform
        platform::Ref<platform::RectTransform> newParent;  // of a new particle; CanvasRect when none
        bool onLayer = false;
        bool customLayer = false;
        std::string layerName;
    };
    static Spawn ToIndex(eParticleTarget target);
    static Spawn ToTransform(platform::Transform* target, platform::RectTransform* newParent = nullptr);
    static Spawn OnLayer(Spawn spawn, bool customLayer, const std::string& customLayerName);
    void Fly(platform::Vector3 origin, platform::Sprite* iSprite, const Spawn& spawn, Action endCallBack);
    void StartBunch(int steps, platform::Vector3 origin, platform::Sprite* iSprite, Spawn spawn, float delay,
                    Action endCallback, Action intervalCallback, Action spawnCallback);
    platform::Routine RunBunch(std::shared_ptr<Bunch> bunch);
    void PayBunches();
    bool CanvasHidden() const;

    std::vector<platform::Ref<CurvedAnimation>> _particles;
    std::vector<std::shared_ptr<Bunch>> _bunches;
};

}  // namespace Brackenfold::Particles
