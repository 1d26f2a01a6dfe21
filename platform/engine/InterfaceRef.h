#pragma once
#include <type_traits>

#include "platform/engine/Object.h"

namespace platform {

// A reference to "something that implements I": a scene component or a data asset. Reads as null once
// the object behind it is destroyed or unloaded, as Ref does. Scene data names a component by object path
// (the first component of that object implementing I) or an asset as {"asset": "Resource/Path"}; asset
// data names an asset by its resource path.
template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    template <typename T>
        requires std::is_base_of_v<Object, T> && std::is_convertible_v<T*, I*>
    InterfaceRef(T* object) : _object(object), _target(object) {}

    // Sets from an engine object; null when it does not implement I.
    static InterfaceRef FromObject(Object* object) {
        InterfaceRef r;
        if (I* i = dynamic_cast<I*>(object)) {
            r._object = object;
            r._target = i;
        }
        return r;
    }

    I* Get() const { return _object ? _target : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const InterfaceRef& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // The engine object behind the interface (component or asset).
    Object* GetObject() const { return _object.Get(); }

private:
    Ref<Object> _object;
    I* _target = nullptr;
};

}  // namespace platform
