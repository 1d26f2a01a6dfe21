#pragma once
#include "platform/engine/GameObject.h"

namespace Fennmoor::Framework::Utilities::Patterns {

class SceneObjectUtils {
public:
    // The object's T component, added when it has none.
    template <typename T>
    static T* GetOrAddComponent(platform::GameObject* gameObject) {
        return gameObject ? gameObject->GetOrAddComponent<T>() : nullptr;
    }
};

}  // namespace Fennmoor::Framework::Utilities::Patterns
