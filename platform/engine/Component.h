#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Listeners.h"

namespace platform {

class GameObject;
class Transform;
class SceneReader;

// A part of a game object. Behaviours add the lifecycle callbacks.
class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }

    // Reads the component's fields from scene or template data (registered types only).
    virtual void Deserialize(SceneReader& reader) {}
    // The registered type name, or empty.
    const std::string& TypeName() const { return _typeName; }

    void SetName(std::string name) override;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    GameObject* _gameObject = nullptr;
    std::string _typeName;
};

// A component with an enabled flag and the engine's lifecycle callbacks:
// Awake (once, on first activation), OnEnable, Start (before the first Update), Update, LateUpdate,
// FixedUpdate, OnDisable, OnDestroy (only after Awake), and the application's focus, pause and quit.
class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // How many times a behaviour anywhere was switched on or off: what was worked out from which ones are
    // enabled is stale once it moves.
    static uint64_t EnabledSets() { return s_enabledSets; }
    bool isActiveAndEnabled() const;

    // Routines run while the game object is active; they stop when it is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Calls a member after `delay` seconds of scaled time (cancelled with the object).
    void Invoke(std::function<void()> action, float delaySeconds);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame callbacks a behaviour does not override note so when first reached, and the frame loop
    // stops calling them on it (they do nothing).
    virtual void Update() { _inherits |= kInheritsUpdate; }
    virtual void LateUpdate() { _inherits |= kInheritsLateUpdate; }
    virtual void FixedUpdate() { _inherits |= kInheritsFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    bool AwakeCalled() const { return _awakeCalled; }
    bool StartCalled() const { return _startCalled; }

protected:
    // The one way a behaviour listens: the engine removes the listener with the behaviour, so no
    // OnDestroy or OnDisable lists its subscriptions. `source` is an Event, a scene or UI event, or the
    // event bus's messages of one type (`EventBus::Instance().Messages<T>()`, then target and method);
    // a subscription made by an accessor (one that calls the listener at once) is passed whole.
    //
    // Listen: until the behaviour is destroyed (pooled objects keep it while in the pool).
    template <typename Source, typename Handler, typename... More>
    Listening Listen(Source&& source, Handler&& handler, More&&... more) {
        return _listeners.Listen(std::forward<Source>(source), std::forward<Handler>(handler), std::forward<More>(more)...);
    }
    Listening Listen(ScopedSubscription subscription) { return _listeners.Add(std::move(subscription)); }
    // ListenWhileEnabled: until the behaviour is next disabled (or destroyed). Called from OnEnable, it
    // listens again at every enable.
    template <typename Source, typename Handler, typename... More>
    Listening ListenWhileEnabled(Source&& source, Handler&& handler, More&&... more) {
        return _listenersWhileEnabled.Listen(std::forward<Source>(source), std::forward<Handler>(handler),
                                             std::forward<More>(more)...);
    }
    Listening ListenWhileEnabled(ScopedSubscription subscription) { return _listenersWhileEnabled.Add(std::move(subscription)); }
    // How many listeners each form holds now.
    size_t ListenerCount() const { return _listeners.Count(); }
    size_t ListenerCountWhileEnabled() const { return _listenersWhileEnabled.Count(); }

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneBuilder;
    friend struct Lifecycle;
    bool _enabled = true;
    bool _awakeCalled = false;
    bool _startCalled = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    uint64_t _order = 0;          // creation order: the order of per-frame callbacks
    static constexpr uint8_t kInheritsUpdate = 1, kInheritsLateUpdate = 2, kInheritsFixedUpdate = 4;
    uint8_t _inherits = 0;        // the frame callbacks found to be the empty ones of this class
    uint8_t _listed = 0;          // the frame callbacks' lists it is in (the same bits)
    bool _startListed = false;    // in the engine's list of those ready to start
    uint64_t _startKey = 0;       // its place in the order of those waiting to start (0 once started)
    Listeners _listeners;             // dropped after OnDestroy
    Listeners _listenersWhileEnabled; // dropped after OnDisable
    static inline uint64_t s_enabledSets = 0;
};

}  // namespace platform

#include "platform/engine/GameObject.h"
