#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shell/startup/VuvodToolManager.h"

namespace Brackenfold::CentrilizedManager {

// The registry of tool managers: when it is created it collects every active tool manager of the loaded
// scenes, initializes each in the order found and keeps the list for typed lookup; it then survives scene
// loads. Its list is fixed at creation.
class VuvodManager : public platform::Behaviour {
public:
    // The registry: the cached one, or the first found in the loaded scenes (null when there is none).
    static VuvodManager* instance();

    // The first manager of the list that is a T, or null.
    template <typename T>
    static T* GetManager() {
        VuvodManager* registry = instance();
        if (!registry) return nullptr;
        for (const auto& m : registry->_managers)
            if (auto* t = dynamic_cast<T*>(m.Get())) return t;
        return nullptr;
    }

    const std::vector<platform::Ref<VuvodToolManager>>& Managers() const { return _managers; }

    void Awake() override;

private:
    static inline platform::Ref<VuvodManager> Instance;
    std::vector<platform::Ref<VuvodToolManager>> _managers;
};

}  // namespace Brackenfold::CentrilizedManager
