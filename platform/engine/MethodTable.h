#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

// A value handed to a method called by name: from scene bindings, data hooks, cheats or dialogue calls.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Object*, double>;

// The kinds of argument a method takes.
enum class ArgType { Bool, Int, Float, Double, String, Object };

// One parameter: its name, kind and the value used when a call leaves it out.
struct MethodParam {
    std::string name;
    ArgType type = ArgType::Int;
    MethodArg defaultValue;
};

// Converts between argument kinds the way data binding does: numbers and bools into each other, text
// as it is, objects by cast. Out-of-range numbers saturate; anything else gives the kind's zero.
bool ArgToBool(const MethodArg& a);
int ArgToInt(const MethodArg& a);
double ArgToDouble(const MethodArg& a);
std::string ArgToString(const MethodArg& a);
inline Object* ArgToObject(const MethodArg& a) {
    auto* o = std::get_if<Object*>(&a);
    return o ? *o : nullptr;
}

namespace detail {
template <typename V> constexpr ArgType ArgTypeOf() {
    if constexpr (std::is_same_v<V, bool>) return ArgType::Bool;
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) return ArgType::Int;
    else if constexpr (std::is_same_v<V, float>) return ArgType::Float;
    else if constexpr (std::is_floating_point_v<V>) return ArgType::Double;
    else if constexpr (std::is_pointer_v<V>) return ArgType::Object;
    else return ArgType::String;
}
template <typename V> V ArgAs(const MethodArg& a) {
    if constexpr (std::is_same_v<V, bool>) return ArgToBool(a);
    else if constexpr (std::is_enum_v<V>) return static_cast<V>(ArgToInt(a));
    else if constexpr (std::is_integral_v<V>) return static_cast<V>(ArgToInt(a));
    else if constexpr (std::is_floating_point_v<V>) return static_cast<V>(ArgToDouble(a));
    else if constexpr (std::is_pointer_v<V>) return dynamic_cast<V>(ArgToObject(a));
    else return ArgToString(a);
}
}  // namespace detail

// The one table of methods callable by name, with typed, named parameters and defaults. A method belongs
// to an owner: a component type name (scene bindings), or a group name for free functions ("StoreHooks",
// cheats, dialogue calls). Registration is explicit, by the code that owns the method.
class MethodTable {
public:
    struct Method {
        std::string owner;
        std::string name;
        std::vector<MethodParam> params;
        // Calls it on `target` (null for free functions) with one value per parameter. False when the
        // target is not of the method's type.
        std::function<bool(Object* target, const std::vector<MethodArg>& args)> invoke;
    };

    static void Register(Method method);

    // A member function of T. `params` names the parameters (and their defaults); unnamed ones are
    // called "arg0", "arg1"... with the kind's zero as default.
    template <typename T, typename... A>
    static void RegisterMember(std::string owner, std::string name, void (T::*fn)(A...), std::vector<MethodParam> params = {}) {
        Register({std::move(owner), std::move(name), Params<A...>(std::move(params)),
                  [fn](Object* target, const std::vector<MethodArg>& args) {
                      auto* t = dynamic_cast<T*>(target);
                      if (!t) return false;
                      Call(args, [&](auto&&... v) { (t->*fn)(std::forward<decltype(v)>(v)...); },
                           std::index_sequence_for<A...>{}, static_cast<std::tuple<std::decay_t<A>...>*>(nullptr));
                      return true;
                  }});
    }
    // A free function of a group.
    template <typename... A>
    static void RegisterFunction(std::string owner, std::string name, std::function<void(A...)> fn, std::vector<MethodParam> params = {}) {
        Register({std::move(owner), std::move(name), Params<A...>(std::move(params)),
                  [fn = std::move(fn)](Object*, const std::vector<MethodArg>& args) {
                      Call(args, [&](auto&&... v) { fn(std::forward<decltype(v)>(v)...); }, std::index_sequence_for<A...>{},
                           static_cast<std::tuple<std::decay_t<A>...>*>(nullptr));
                      return true;
                  }});
    }

    static const Method* Find(std::string_view owner, std::string_view name);
    // Every method of an owner, by name.
    static std::vector<const Method*> MethodsOf(std::string_view owner);
    // Every owner that has a method of this name.
    static std::vector<const Method*> WithName(std::string_view name);

    // Calls with arguments by position; missing ones take their defaults. False when there is no such
    // method or the target is not of its type.
    static bool Invoke(std::string_view owner, std::string_view name, Object* target, const std::vector<MethodArg>& args = {});
    // Calls with arguments by parameter name; unknown names are logged and ignored.
    static bool InvokeNamed(std::string_view owner, std::string_view name, Object* target,
                            const std::vector<std::pair<std::string, MethodArg>>& args);
    // The full argument list of a call: given values, then defaults.
    static std::vector<MethodArg> Complete(const Method& method, std::vector<MethodArg> args);

private:
    template <typename... A>
    static std::vector<MethodParam> Params(std::vector<MethodParam> given) {
        constexpr ArgType kinds[] = {detail::ArgTypeOf<std::decay_t<A>>()..., ArgType::Int};
        std::vector<MethodParam> out;
        for (size_t i = 0; i < sizeof...(A); ++i) {
            MethodParam p = i < given.size() ? given[i] : MethodParam{};
            if (p.name.empty()) p.name = "arg" + std::to_string(i);
            p.type = kinds[i];
            out.push_back(std::move(p));
        }
        return out;
    }
    template <typename F, size_t... I, typename... V>
    static void Call(const std::vector<MethodArg>& args, F&& f, std::index_sequence<I...>, std::tuple<V...>*) {
        f(detail::ArgAs<V>(I < args.size() ? args[I] : MethodArg{})...);
    }
};

// A code module of the application by its simple name, whose classes' static operations are reachable
// by class and operation name; the operations live in the method table under "module/class".
class Assembly {
public:
    explicit Assembly(std::string name) : _name(std::move(name)) {}
    const std::string& GetName() const { return _name; }
    std::string OwnerOf(std::string_view className) const { return _name + "/" + std::string(className); }
    template <typename... A>
    void RegisterOperation(std::string_view className, std::string operation, std::function<void(A...)> fn,
                           std::vector<MethodParam> params = {}) {
        MethodTable::RegisterFunction(OwnerOf(className), std::move(operation), std::move(fn), std::move(params));
    }
    // The registered operation, or null.
    const MethodTable::Method* FindOperation(std::string_view className, std::string_view operation) const {
        return MethodTable::Find(OwnerOf(className), operation);
    }

private:
    std::string _name;
};

// The modules loaded by the application, in load order.
class AppDomain {
public:
    static AppDomain& CurrentDomain();
    // The module of that name, loaded now when it is not yet.
    Assembly& Load(std::string_view name);
    const std::vector<std::unique_ptr<Assembly>>& GetAssemblies() const { return _assemblies; }

private:
    std::vector<std::unique_ptr<Assembly>> _assemblies;
};

}  // namespace platform
