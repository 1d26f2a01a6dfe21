#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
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
// Who a listener added as (target, method) is: the target (an engine object by its life, so another
// object at the same address is someone else), the method pointer's type and its bytes.
struct ListenerKey {
    const void* target = nullptr;
    std::type_index method = typeid(void);
    std::string bytes;
    bool operator==(const ListenerKey&) const = default;
};
template <typename T, typename M>
ListenerKey KeyOf(T* target, M method) {
    ListenerKey key{nullptr, typeid(M), std::string(sizeof(M), '\0')};
    if constexpr (std::is_base_of_v<Object, T>) key.target = target ? static_cast<const Object*>(target)->Life().get() : nullptr;
    else key.target = target;
    std::memcpy(key.bytes.data(), &method, sizeof(M));
    return key;
}
}  // namespace detail

// An event whose listeners are bound in scene data (persistent calls, invoked first) or added in code.
template <typename... Args>
class SceneEvent : public SceneEventBase {
public:
    EventHandle AddListener(std::function<void(Args...)> fn) { return _runtime.Subscribe(std::move(fn)); }
    // A method of an object as a listener, removable by (target, method) as well as by its handle. Added
    // twice, it runs twice. A target that is an engine object is skipped once destroyed.
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    EventHandle AddListener(T* target, M method) {
        std::function<void(Args...)> fn;
        if constexpr (std::is_base_of_v<Object, T>) {
            fn = [ref = Ref<T>(target), method](Args... args) {
                if (T* t = ref.Get()) std::invoke(method, t, std::forward<Args>(args)...);
            };
        } else {
            fn = [target, method](Args... args) { std::invoke(method, target, std::forward<Args>(args)...); };
        }
        EventHandle handle = _runtime.Subscribe(std::move(fn));
        std::erase_if(_byMethod, [](const auto& entry) { return !entry.second.Connected(); });
        _byMethod.emplace_back(detail::KeyOf(target, method), handle);
        return handle;
    }
    void RemoveListener(EventHandle& h) { _runtime.Unsubscribe(h); }
    // Removes every listener added as this (target, method); none is no change.
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    void RemoveListener(T* target, M method) {
        const detail::ListenerKey key = detail::KeyOf(target, method);
        std::erase_if(_byMethod, [&](auto& entry) {
            if (entry.first != key) return !entry.second.Connected();
            _runtime.Unsubscribe(entry.second);
            return true;
        });
    }
    void RemoveAllListeners() {
        _byMethod.clear();
        _runtime.Clear();
    }
    size_t ListenerCount() const { return _runtime.ListenerCount() + _persistent.size(); }
    void Invoke(Args... args) const {
        InvokePersistent(detail::ToMethodArg(args...));
        _runtime.Raise(args...);
    }

private:
    Event<Args...> _runtime;
    // The listeners added as (target, method); a copy of the event has none, as it has no listeners.
    struct ByMethod : std::vector<std::pair<detail::ListenerKey, EventHandle>> {
        ByMethod() = default;
        ByMethod(const ByMethod&) {}
        ByMethod& operator=(const ByMethod&) { return *this; }
        ByMethod(ByMethod&&) noexcept = default;
        ByMethod& operator=(ByMethod&&) noexcept = default;
    };
    ByMethod _byMethod;
};

}  // namespace platform
