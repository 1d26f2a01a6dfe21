#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

class Object;
class GameObject;
class Transform;

namespace detail {
// Shared by an object and every Ref to it; reads as dead once the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
    bool alive = true;
    uint32_t routines = 0;  // routines it owns that have not ended (switching it off stops them)
};
}  // namespace detail

// The base of everything the engine owns: game objects, components and data assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) {
        _name = std::move(name);
        ++s_renames;
    }
    // How many times any object was named: a lookup by name is stale once it moves.
    static uint64_t Renames() { return s_renames; }
    // False once destroyed (immediately, or at the end of the frame for a deferred destroy).
    bool IsAlive() const { return _alive; }

    // Destroys at the end of the frame, or after `delaySeconds` of scaled time.
    static void Destroy(Object* object, float delaySeconds = 0);
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or the root of a component's object) across single scene loads.
    static void DontDestroyOnLoad(Object* object);

    const std::shared_ptr<detail::ObjectLife>& Life() const { return _life; }
    // How many objects have been destroyed so far: a remembered lookup of components is stale once it moves.
    static uint64_t Destroyed() { return s_destroyed; }

protected:
    // Called once when the object is destroyed, before it reads as dead.
    virtual void OnObjectDestroyed() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class Resources;
    friend class SceneBuilder;
    void MarkDead();
    int _instanceId;
    bool _alive = true;  // the life's flag, kept beside the object as well: asked many times a frame
    std::string _name;
    std::shared_ptr<detail::ObjectLife> _life;
    static inline uint64_t s_destroyed = 0;
    static inline uint64_t s_renames = 0;
};

// An object's text as the engine writes it in messages: its name (a component's, its game object's) and
// its type's full name, namespaces joined by ".": "Panel (Brackenfold.CentrilizedManager.AlertPopup)".
std::string ObjectText(const Object& object);

// A handle to an engine object that reads as null once the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            _ptr = object;
            _life = static_cast<const Object*>(object)->Life();
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    // Asks the processor to fetch the life block and the object early (a hint: it reads nothing, and a
    // dead object's address is harmless).
    void Prefetch() const {
        __builtin_prefetch(_life.get());
        __builtin_prefetch(_ptr);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // A template, so a raw pointer compares here rather than through a conversion to Ref (ambiguous in C++20).
    template <typename U>
        requires std::is_convertible_v<U*, const T*>
    bool operator==(U* o) const { return Get() == o; }
    // The object was set and has been destroyed since.
    bool WasDestroyed() const { return _life && !_life->alive; }
    void Reset() { _ptr = nullptr; _life.reset(); }

private:
    T* _ptr = nullptr;
    std::shared_ptr<detail::ObjectLife> _life;
};

// A null-safe test for raw pointers that may point at a destroyed (but not yet freed) object.
inline bool IsAlive(const Object* o) { return o && o->IsAlive(); }

}  // namespace platform
