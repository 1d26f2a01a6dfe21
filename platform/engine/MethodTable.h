#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/system/DateTime.h"
#include "platform/system/TypeName.h"

namespace platform {

// A reference to a game value of any type (a catalog entry, a price list), for methods whose parameters
// are references to such values. It only resolves to the exact type it was made from.
struct ValueRef {
    const std::type_info* type = nullptr;
    void* ptr = nullptr;

    template <typename T>
    static ValueRef To(T& value) {
        return {&typeid(std::remove_cv_t<T>), const_cast<void*>(static_cast<const void*>(&value))};
    }
    template <typename T>
    T* As() const {
        return type && *type == typeid(std::remove_cv_t<T>) ? static_cast<T*>(ptr) : nullptr;
    }
};

// A value handed to a method called by name: from scene bindings, data hooks, cheats or dialogue calls.
// An empty value (std::monostate) is "none": a call fills it with the parameter's default.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Object*, double, ValueRef, DateTime>;

// The kinds of argument a method takes; Value is a reference to a game value (ValueRef).
enum class ArgType { Bool, Int, Float, Double, String, Object, Value, DateTime };
const char* ArgTypeName(ArgType type);
// The kind of a value; none for an empty one.
std::optional<ArgType> ArgTypeOfValue(const MethodArg& value);

// One parameter: its name, kind, the value used when a call leaves it out, and the name of its declared
// type: "System.Boolean", "System.Int32", "System.Single", "System.Double", "System.String" and
// "System.DateTime" for exactly bool, int, float, double, std::string and DateTime, else the C++ type's
// full name ("long", "std::vector<int>", "Fennmoor::Nookhaven::Entry"), so that a listing can tell the
// parameters it can offer. Filled at registration when left empty.
struct MethodParam {
    std::string name;
    ArgType type = ArgType::Int;
    MethodArg defaultValue;
    std::string typeName;
};

// Converts between argument kinds the way data binding does: numbers and bools into each other, text
// as it is, objects by cast. Out-of-range numbers saturate; anything else gives the kind's zero.
bool ArgToBool(const MethodArg& a);
int ArgToInt(const MethodArg& a);
double ArgToDouble(const MethodArg& a);
// Text forms are invariant: "True"/"False", '.' decimals, dates "yyyy-MM-dd HH:mm:ss.fffffff".
std::string ArgToString(const MethodArg& a);
// A date-time as it is, or text in the invariant forms; else the minimum date.
DateTime ArgToDateTime(const MethodArg& a);
inline Object* ArgToObject(const MethodArg& a) {
    auto* o = std::get_if<Object*>(&a);
    return o ? *o : nullptr;
}

namespace detail {
// A parameter taken by reference to a value that is neither a number nor text arrives as a ValueRef.
template <typename A> constexpr bool kByValueRef = std::is_lvalue_reference_v<A> && !std::is_arithmetic_v<std::decay_t<A>> &&
                                                   !std::is_enum_v<std::decay_t<A>> && !std::is_same_v<std::decay_t<A>, std::string>;
template <typename A> bool Resolves(const MethodArg& a) {
    if constexpr (kByValueRef<A>) {
        auto* r = std::get_if<ValueRef>(&a);
        return r && r->As<std::remove_reference_t<A>>() != nullptr;
    } else {
        return true;
    }
}
template <typename A> decltype(auto) ArgAsParam(const MethodArg& a);
template <typename V> constexpr ArgType ArgTypeOf() {
    if constexpr (std::is_same_v<V, DateTime>) return ArgType::DateTime;
    else if constexpr (std::is_same_v<V, bool>) return ArgType::Bool;
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) return ArgType::Int;
    else if constexpr (std::is_same_v<V, float>) return ArgType::Float;
    else if constexpr (std::is_floating_point_v<V>) return ArgType::Double;
    else if constexpr (std::is_pointer_v<V>) return ArgType::Object;
    else return ArgType::String;
}
template <typename V> std::string DeclaredTypeName() {
    if constexpr (std::is_same_v<V, bool>) return "System.Boolean";
    else if constexpr (std::is_same_v<V, int>) return "System.Int32";
    else if constexpr (std::is_same_v<V, float>) return "System.Single";
    else if constexpr (std::is_same_v<V, double>) return "System.Double";
    else if constexpr (std::is_same_v<V, std::string>) return "System.String";
    else if constexpr (std::is_same_v<V, DateTime>) return "System.DateTime";
    else return FullTypeName(typeid(V));
}
template <typename V> V ArgAs(const MethodArg& a) {
    if constexpr (std::is_same_v<V, DateTime>) return ArgToDateTime(a);
    else if constexpr (std::is_same_v<V, bool>) return ArgToBool(a);
    else if constexpr (std::is_enum_v<V>) return static_cast<V>(ArgToInt(a));
    else if constexpr (std::is_integral_v<V>) return static_cast<V>(ArgToInt(a));
    else if constexpr (std::is_floating_point_v<V>) return static_cast<V>(ArgToDouble(a));
    else if constexpr (std::is_pointer_v<V>) return dynamic_cast<V>(ArgToObject(a));
    else return ArgToString(a);
}
template <typename A> decltype(auto) ArgAsParam(const MethodArg& a) {
    if constexpr (kByValueRef<A>) return static_cast<A>(*std::get<ValueRef>(a).As<std::remove_reference_t<A>>());
    else return ArgAs<std::decay_t<A>>(a);
}
}  // namespace detail

// What a call on the first active object of a type name came to; the caller logs its own text for each
// failure.
enum class TypeCallResult {
    Called,
    NoSuchType,      // no component type is registered under the name
    NoActiveObject,  // none of that type (or derived from it) is on an active object
    NoSuchMethod,    // the object's types register no method of that name taking these arguments
};
const char* TypeCallResultName(TypeCallResult result);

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
        size_t order = 0;  // registration order, set by Register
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
                      return Call<A...>(args, [&](auto&&... v) { (t->*fn)(std::forward<decltype(v)>(v)...); }, std::index_sequence_for<A...>{});
                  }});
    }
    // A free function of a group, its parameter types given: RegisterFunction<int, Entry&>(...). Parameters
    // taken by reference to a game value receive a ValueRef.
    template <typename... A>
    static void RegisterFunction(std::string owner, std::string name, std::type_identity_t<std::function<void(A...)>> fn,
                                 std::vector<MethodParam> params = {}) {
        Register({std::move(owner), std::move(name), Params<A...>(std::move(params)),
                  [fn = std::move(fn)](Object*, const std::vector<MethodArg>& args) {
                      return Call<A...>(args, [&](auto&&... v) { fn(std::forward<decltype(v)>(v)...); }, std::index_sequence_for<A...>{});
                  }});
    }

    static const Method* Find(std::string_view owner, std::string_view name);
    // Every method of an owner, by name.
    static std::vector<const Method*> MethodsOf(std::string_view owner);
    // The same in registration order (the order a class declares them, when registered beside it).
    static std::vector<const Method*> MethodsInRegistrationOrder(std::string_view owner);
    // Every owner that has a method of this name.
    static std::vector<const Method*> WithName(std::string_view name);

    // Calls with arguments by position; missing ones take their defaults. False when there is no such
    // method or the target is not of its type.
    static bool Invoke(std::string_view owner, std::string_view name, Object* target, const std::vector<MethodArg>& args = {});
    // Calls with arguments by parameter name; unknown names are logged and ignored.
    static bool InvokeNamed(std::string_view owner, std::string_view name, Object* target,
                            const std::vector<std::pair<std::string, MethodArg>>& args);
    // Calls the method on the first active object (in creation order) of the registered component type
    // `typeName` or of a type derived from it: the method as registered for that type name, else for the
    // object's own type or another registered type it derives from. Arguments by position, defaults filled.
    static TypeCallResult InvokeOnFirstActive(std::string_view typeName, std::string_view name,
                                              const std::vector<MethodArg>& args = {});
    // The same with arguments by parameter name.
    static TypeCallResult InvokeNamedOnFirstActive(std::string_view typeName, std::string_view name,
                                                   const std::vector<std::pair<std::string, MethodArg>>& args);
    // A call with exactly one value per parameter, each of the parameter's kind or empty (an empty value
    // passes the kind's zero: false, 0, "", null, the minimum date). A missing method, another count,
    // another kind, a target of another type or a failure inside the method is logged as an error and
    // answers false; nothing is thrown, so the caller's frame goes on.
    static bool InvokeChecked(std::string_view owner, std::string_view name, Object* target, const std::vector<MethodArg>& args);
    // The full argument list of a call: given values, then defaults.
    static std::vector<MethodArg> Complete(const Method& method, std::vector<MethodArg> args);

private:
    // Positional arguments from named ones (unknown names logged and ignored).
    static std::vector<MethodArg> ByName(const Method& method, const std::vector<std::pair<std::string, MethodArg>>& named);
    static TypeCallResult OnFirstActive(std::string_view typeName, std::string_view name,
                                        const std::function<bool(const Method&, Object* target)>& call);
    template <typename... A>
    static std::vector<MethodParam> Params(std::vector<MethodParam> given) {
        constexpr ArgType kinds[] = {(detail::kByValueRef<A> ? ArgType::Value : detail::ArgTypeOf<std::decay_t<A>>())..., ArgType::Int};
        const std::string typeNames[] = {detail::DeclaredTypeName<std::decay_t<A>>()..., std::string()};
        std::vector<MethodParam> out;
        for (size_t i = 0; i < sizeof...(A); ++i) {
            MethodParam p = i < given.size() ? given[i] : MethodParam{};
            if (p.name.empty()) p.name = "arg" + std::to_string(i);
            p.type = kinds[i];
            if (p.typeName.empty()) p.typeName = typeNames[i];
            out.push_back(std::move(p));
        }
        return out;
    }
    // False, calling nothing, when a value reference is missing or of another type.
    template <typename... A, typename F, size_t... I>
    static bool Call(const std::vector<MethodArg>& args, F&& f, std::index_sequence<I...>) {
        static const MethodArg none;
        [[maybe_unused]] auto at = [&](size_t i) -> const MethodArg& { return i < args.size() ? args[i] : none; };
        if (!(detail::Resolves<A>(at(I)) && ...)) return false;
        f(detail::ArgAsParam<A>(at(I))...);
        return true;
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
        MethodTable::RegisterFunction<A...>(OwnerOf(className), std::move(operation), std::move(fn), std::move(params));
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
