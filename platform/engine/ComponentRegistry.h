#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MethodTable.h"

namespace platform {


// Component types by name, so scene data can create them, and the methods scene data may bind.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    // Whether a component is of the registered type or of a type derived from it.
    using TypeTest = bool (*)(const Component&);
    // Returns false when the component is not of the method's type.
    using Method = std::function<bool(Component&, const MethodArg&)>;

    static void Register(std::string name, std::type_index type, Factory factory, TypeTest isA);
    template <typename T>
    static void Register(std::string name) {
        Register(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); },
                 [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    // A base type that scene data cannot create (abstract, or made only through its derived types),
    // registered so that type tests and calls by type name reach its derived components.
    template <typename T>
    static void RegisterBase(std::string name) {
        Register(std::move(name), typeid(T), Factory{}, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    // A new component of the registered type; null for a name nobody registered or a base type.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::string NameOf(const Component& component);
    // Whether the component is of the registered type `name` or of a type derived from it (false for a
    // name nobody registered).
    static bool IsOfType(const Component& component, std::string_view name);
    // Whether the registered type `typeName` is the registered type `baseName` or derives from it (false
    // when either is unregistered), for data that names types without an instance (templates). Answered
    // once per pair, on a detached instance that is never attached nor started.
    static bool IsTypeOrDerived(std::string_view typeName, std::string_view baseName);
    // Every registered name the component's type is or derives from: its own name first, then the
    // others by name.
    static std::vector<std::string> TypeNamesOf(const Component& component);
    // The first component, in creation order, of the registered type `name` or of a type derived from it
    // on an object active in the hierarchy; null when there is none or nobody registered the name.
    static Component* FindFirstActive(std::string_view name);

    // Methods scene data may bind, in the method table under the component's type name.
    static void RegisterMethod(std::string typeName, std::string method, Method fn);
    template <typename T, typename... A>
    static void RegisterMethod(std::string typeName, std::string method, void (T::*fn)(A...), std::vector<MethodParam> params = {}) {
        MethodTable::RegisterMember(std::move(typeName), std::move(method), fn, std::move(params));
    }
    // Calls the method registered under this name for the component's type or a base type of it, with
    // `arg` as its first argument (the others take their defaults). False when there is none.
    static bool InvokeMethod(Component& component, std::string_view method, const MethodArg& arg);
};

namespace detail {
struct ComponentRegistration {
    template <typename T>
    ComponentRegistration(T*, const char* name) { ComponentRegistry::Register<T>(name); }
};
struct StaticRegistration {
    explicit StaticRegistration(void (*fn)()) { fn(); }
};
}  // namespace detail

}  // namespace platform

#define NH_CONCAT_INNER(a, b) a##b
#define NH_CONCAT(a, b) NH_CONCAT_INNER(a, b)
// Registers a component type under its unqualified name: NH_REGISTER_COMPONENT(Foo) or
// NH_REGISTER_COMPONENT_AS(ns::Foo, "Foo").
#define NH_REGISTER_COMPONENT_AS(Type, Name) \
    static ::platform::detail::ComponentRegistration NH_CONCAT(nhComponentReg_, __LINE__)(static_cast<Type*>(nullptr), Name)
#define NH_REGISTER_COMPONENT(Type) NH_REGISTER_COMPONENT_AS(Type, #Type)
// Runs a function once at start-up (static registration of methods, assets, cheats). Ports and per-world
// resets are never filled from here but from the module's Install.cpp, so that they run in layer order.
#define NH_STATIC_INIT(fn) static ::platform::detail::StaticRegistration NH_CONCAT(nhStaticInit_, __LINE__)(fn)
