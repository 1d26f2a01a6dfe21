#pragma once
#include "platform/engine/Engine.h"

namespace VuvodFramework::VuvodFirebase::Utils {

// The simpler single-instance base of the online-services managers: T::Instance() finds the scene's
// component or creates one on a new object "Controller". No initialization hook and no persistence.
template <typename T>
class Singleton : public platform::Behaviour {
public:
    static T* Instance() {
        if (instance) return instance.Get();
        if (T* found = platform::Engine::Get().FindObjectOfType<T>()) instance = found;
        else instance = platform::GameObject::Create("Controller")->AddComponent<T>();
        return instance.Get();
    }

    // The first instance registers itself; a later copy destroys its object. Subclasses that override
    // this call it first.
    void Awake() override {
        if (!instance) instance = static_cast<T*>(this);
        else if (instance.Get() != this) platform::Object::Destroy(gameObject());
    }

protected:
    Singleton() = default;
    static inline platform::Ref<T> instance;
};

}  // namespace VuvodFramework::VuvodFirebase::Utils
