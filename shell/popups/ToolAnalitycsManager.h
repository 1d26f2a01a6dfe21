#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/startup/VuvodToolManager.h"

namespace Brackenfold::CentrilizedManager {

class FirebaseManager;

// The analytics tool manager: hands out the scene's remote-services facade once its analytics is ready.
// The facade belongs to the top layer: the field holds its object and the accessor, a template whose
// default is the facade's class, takes the component in the caller.
class ToolAnalitycsManager : public VuvodToolManager {
public:
    void Init() override {}
    // The facade set in the scene; null until the analytics sink reports its analytics as initialized.
    template <typename T = FirebaseManager>
    T* FirAnalytics() const {
        return AnalyticsReady() && firAnalytics ? firAnalytics->GetComponent<T>() : nullptr;
    }

    void Deserialize(platform::SceneReader& reader) override;

private:
    static bool AnalyticsReady();
    platform::Ref<platform::GameObject> firAnalytics;
};

}  // namespace Brackenfold::CentrilizedManager
