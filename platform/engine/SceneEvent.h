#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace platform {

// One listener bound in scene data: a method by name on a component of a target object.
struct PersistentCall {
    Ref<GameObject> target;
    std::string componentType;
    std::string method;
    MethodArg argument;  // monostate: pass the event's first argument
};

class SceneEventBase {
public:
    virtual ~SceneEventBase() = default;
    void AddPersistentCall(PersistentCall call) { _persistent.push_back(std::move(call)); }
    size_t PersistentCount() const { return _persistent.size(); }
    void ClearPersistent() { _persistent.clear(); }

protected:
    void InvokePersistent(const MethodArg& dynamicArg) const;
    std::vector<PersistentCall> _persistent;
};

namespace detail {
inline MethodArg ToMethodArg() { return {}; }
template <typename A, typename... Rest>
MethodArg ToMethodArg(const A& a, const Rest&...) {
    using V = std::decay_t<A>;
    if constexpr (std::is_same_v<V, bool>) return a;
    else if constexpr (std::is_integral_v<V>) return static_cast<int>(a);
    else if constexpr (std::is_floating_point_v<V>) return static_cast<float>(a);
    else if constexpr (std::is_convertible_v<V, std::string>) return std::string(a);
    else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<Object, std::remove_pointer_t<V>>) return static_cast<Object*>(a);
    else return {};
}
}  // namespace detail

// An event whose listeners are bound in scene data (persistent calls, invoked first) or added in code.
template <typename... Args>
class SceneEvent : public SceneEventBase {
public:
    EventHandle AddListener(std::function<void(Args...)> fn) { return _runtime.Subscribe(std::move(fn)); }
    void RemoveListener(EventHandle& h) { _runtime.Unsubscribe(h); }
    void RemoveAllListeners() { _runtime.Clear(); }
    size_t ListenerCount() const { return _runtime.ListenerCount() + _persistent.size(); }
    void Invoke(Args... args) const {
        InvokePersistent(detail::ToMethodArg(args...));
        _runtime.Raise(args...);
    }

private:
    Event<Args...> _runtime;
};

}  // namespace platform
