#pragma once
#include "platform/engine/Object.h"
#include "shell/startup/VuvodToolManager.h"

namespace Brackenfold::CentrilizedManager {

class FirebaseManager;

// The analytics tool manager: hands out the scene's remote-services facade once its analytics is ready.
class ToolAnalitycsManager : public VuvodToolManager {
public:
    void Init() override {}
    // The facade set in the scene; null until the facade reports its analytics as initialized.
    FirebaseManager* FirAnalytics() const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<FirebaseManager> firAnalytics;
};

}  // namespace Brackenfold::CentrilizedManager
