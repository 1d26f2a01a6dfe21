#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Brackenfold::NarrativeEngine {

class NStageController;

// What starts the narrative scene runtime: scene content derives its own game manager from this one. When
// created it asks for 60 frames a second and builds the scene registry; it loads scenes by id and tells when
// the hourly reseed asks for a reload. The game itself defines none.
// Scene data: {"stageController": path}.
class NGameManager : public platform::Behaviour {
public:
    platform::Ref<NStageController> stageController;

    // The cached manager, else the first one in the loaded scenes (then cached).
    static NGameManager* Instance();
    static NStageController* StageController();

    void Awake() override;
    virtual void LoadSceneByID(int32_t id);
    // Reloads the current scene once the scene runtime has started and the "Activities" stream is due for its
    // reseed; true when it did.
    bool CheckForSceneReload();

    void Deserialize(platform::SceneReader& reader) override;

protected:
    NGameManager() = default;
};

}  // namespace Brackenfold::NarrativeEngine
