#pragma once
#include <string>

#include "core/patterns/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneEvent.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Framework::Utilities::Patterns {

// The base of a manager component that exists once per run and is reached through T::Instance().
// T is the concrete class deriving from it: class HotelManager : public SceneSingleton<HotelManager>.
//
// The first instance that comes to life (its object's Awake) registers itself and is initialized;
// later copies destroy their whole object, so reloading a scene that holds a persistent singleton keeps
// the first. Instance() finds the scene's object when none is registered, else creates one from the
// resource template named like the class, else an object "<Class>-Runtime". Each instance is
// initialized exactly once, however it came to be. Main thread only.
template <typename T>
class SceneSingleton : public platform::Behaviour {
public:
    // Raised once the instance has been initialized; its listeners come from scene data.
    platform::SceneEvent<> Initialized;

    // The registered instance, found or created when none is alive; never null.
    static T* Instance() {
        if (_instance) return _instance.Get();
        auto found = platform::Engine::Get().FindObjectsOfType<T>();
        if (!found.empty()) {
            _instance = found.front();
            // The extra ones destroy themselves in their own Awake.
            if (found.size() > 1) platform::Log::Error("There are more than one instances of " + ShortTypeName<T>());
        }
        if (!_instance) _instance = CreateDefaultInstance();
        return _instance.Get();
    }

    // Whether an instance is registered and alive. Never searches and never creates: for callers that
    // are being destroyed or recycled.
    static bool IsInstanceAvailable() { return static_cast<bool>(_instance); }

    // Makes the object a root and keeps it across scene loads.
    void SetAsPersistentSingleton() {
        transform()->SetParent(nullptr);
        platform::Object::DontDestroyOnLoad(gameObject());
    }

    // Subclasses that read fields call this first.
    void Deserialize(platform::SceneReader& reader) override { reader.ReadEvent("Initialized", Initialized); }

    // Registers this instance, or destroys this object when another instance is registered. Subclasses
    // do their set-up in InitializeSingleton instead.
    void Awake() final {
        if (_instance && _instance.Get() != this) {
            platform::Object::Destroy(gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        RunInitialization();
    }

protected:
    SceneSingleton() = default;

    // The subclass's one-time set-up; runs once the instance is registered.
    virtual void InitializeSingleton() = 0;

    // A new, registered and initialized instance: a copy of the resource template named like the class
    // when there is one, else a new object "<Class>-Runtime" with a T component.
    static T* CreateDefaultInstance() {
        const std::string& name = ShortTypeName<T>();
        T* created = nullptr;
        if (auto* original = platform::Resources::Exists(name) ? platform::Resources::Load<platform::GameObjectTemplate>(name) : nullptr) {
            if (platform::GameObject* copy = platform::Instantiate(original)) {
                created = copy->GetComponent<T>();
                if (!created) {
                    platform::Log::Error("[SceneSingleton] The template \"" + name + "\" has no " + name + " component; adding one.");
                    created = copy->AddComponent<T>();
                }
            }
        }
        if (!created) created = platform::GameObject::Create(name + "-Runtime")->AddComponent<T>();
        // An active copy has registered and initialized itself in its Awake already; an inactive one
        // is registered before its set-up, which may itself read Instance().
        if (!_instance) _instance = created;
        created->RunInitialization();
        return created;
    }

private:
    void RunInitialization() {
        if (_singletonInitialized) return;
        _singletonInitialized = true;
        InitializeSingleton();
        Initialized.Invoke();
    }

    bool _singletonInitialized = false;
    static inline platform::Ref<T> _instance;
};

}  // namespace Fennmoor::Framework::Utilities::Patterns
