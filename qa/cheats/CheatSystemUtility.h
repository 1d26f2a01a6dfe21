#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/MethodTable.h"
#include "platform/system/DateTime.h"
#include "qa/cheats/CheatDefinition.h"

namespace VuvodFramework::Cheats {

// The declaration a holder class carries.
class CheatClassAttribute {
public:
    CheatClassAttribute(std::string guid, std::string description) : _guid(std::move(guid)), _description(std::move(description)) {}
    const std::string& GUID() const { return _guid; }
    const std::string& Description() const { return _description; }

private:
    std::string _guid;
    std::string _description;
};

// The declaration that makes an operation of a holder class a cheat.
class CheatMethodAttribute {
public:
    CheatMethodAttribute(std::string guid, std::string description, bool isInternal = false)
        : _guid(std::move(guid)), _description(std::move(description)), _isInternal(isInternal) {}
    const std::string& GUID() const { return _guid; }
    const std::string& Description() const { return _description; }
    bool IsInternal() const { return _isInternal; }

private:
    std::string _guid;
    std::string _description;
    bool _isInternal;
};

// A registered holder class. Its operations live in the method table under Owner(); those registered
// with a cheat declaration are its cheats, any other is an ordinary helper.
struct CheatClass {
    std::string name;
    CheatClassAttribute attribute;
    std::vector<std::pair<std::string, CheatMethodAttribute>> cheats;  // by operation name, as declared
    std::string Owner() const { return "Cheats/" + name; }
};

using CheatMethod = platform::MethodTable::Method;

// Registration of holder classes and their cheats, and the lookups by GUID. The set is fixed once the
// program has started (holders register from static registration); every lookup walks it afresh.
class CheatSystemUtility {
public:
    // Registers a holder class (again under the same name: its declaration is replaced, its place kept).
    template <typename T>
    static void RegisterClass(std::string name, CheatClassAttribute attribute) {
        static_assert(std::is_base_of_v<CheatDefinition, T> && !std::is_abstract_v<T>, "a cheat holder is a concrete CheatDefinition");
        AddClass(std::move(name), std::move(attribute));
    }
    // Registers a cheat of a registered holder class: its declaration and the operation, parameter types
    // given (RegisterCheat<int, std::string>(...)), names and defaults in `params`. A parameter of a type
    // the cheat menu cannot offer (a list, say) is passed as an empty value of its type.
    template <typename... A>
    static void RegisterCheat(const std::string& className, std::string methodName, CheatMethodAttribute attribute,
                              std::type_identity_t<std::function<void(A...)>> fn, std::vector<platform::MethodParam> params = {});

    // Every registered holder class, in registration order.
    static std::vector<const CheatClass*> GetAllCheatClasses();
    // The cheats of a holder class, in declaration order (helpers without a declaration left out).
    static std::vector<const CheatMethod*> GetAllCheatMethods(const CheatClass& cheatClass);
    static const CheatClassAttribute* GetAttributteFromClass(const CheatClass& cheatClass) { return &cheatClass.attribute; }
    // The declaration of a cheat; null for an operation that is no cheat.
    static const CheatMethodAttribute* GetAttributteFromMethod(const CheatMethod& method);
    // The first holder class (or cheat of the class) whose GUID equals `guid` in any letter case; null
    // when none does, and then the declaration is left null too.
    static const CheatClass* GetClassByGuid(std::string_view guid, const CheatClassAttribute** attribute = nullptr);
    static const CheatMethod* GetMethodInfoByGuid(const CheatClass& cheatClass, std::string_view guid,
                                                  const CheatMethodAttribute** attribute = nullptr);
    // GUID texts compared in lower case.
    static bool SameGuid(std::string_view a, std::string_view b);

    // The full type names of the parameter types a cheat may take to be offered to callers.
    static bool IsAllowedType(std::string_view fullTypeName);
    // "System.Int32" -> "Int32".
    static std::string ShortTypeName(std::string_view fullTypeName);

private:
    static void AddClass(std::string name, CheatClassAttribute attribute);
    static void AddCheat(const std::string& className, CheatMethod method, CheatMethodAttribute attribute);

    template <typename A>
    struct Arg {
        using V = std::decay_t<A>;
        // The kinds the method table converts; any other type arrives as an empty value of its own.
        static constexpr bool kConverted = std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_pointer_v<V> ||
                                           std::is_same_v<V, std::string> || std::is_same_v<V, platform::DateTime>;
        static platform::ArgType Kind() {
            if constexpr (kConverted) return platform::detail::ArgTypeOf<V>();
            else return platform::ArgType::Value;
        }
        static V From(const platform::MethodArg& value) {
            if constexpr (kConverted) return platform::detail::ArgAs<V>(value);
            else return V{};
        }
    };
    template <typename... A, size_t... I>
    static void Call(const std::function<void(A...)>& fn, const std::vector<platform::MethodArg>& args, std::index_sequence<I...>) {
        static const platform::MethodArg none;
        [[maybe_unused]] auto at = [&](size_t i) -> const platform::MethodArg& { return i < args.size() ? args[i] : none; };
        std::tuple<std::decay_t<A>...> values{Arg<A>::From(at(I))...};
        std::apply(fn, values);
    }
};

template <typename... A>
void CheatSystemUtility::RegisterCheat(const std::string& className, std::string methodName, CheatMethodAttribute attribute,
                                       std::type_identity_t<std::function<void(A...)>> fn, std::vector<platform::MethodParam> params) {
    const platform::ArgType kinds[] = {Arg<A>::Kind()..., platform::ArgType::Int};
    const std::string typeNames[] = {platform::detail::DeclaredTypeName<std::decay_t<A>>()..., std::string()};
    std::vector<platform::MethodParam> declared;
    for (size_t i = 0; i < sizeof...(A); ++i) {
        platform::MethodParam p = i < params.size() ? params[i] : platform::MethodParam{};
        if (p.name.empty()) p.name = "arg" + std::to_string(i);
        p.type = kinds[i];
        p.typeName = typeNames[i];
        declared.push_back(std::move(p));
    }
    CheatMethod method{"", std::move(methodName), std::move(declared),
                       [fn = std::move(fn)](platform::Object*, const std::vector<platform::MethodArg>& args) {
                           Call<A...>(fn, args, std::index_sequence_for<A...>{});
                           return true;
                       }};
    AddCheat(className, std::move(method), std::move(attribute));
}

}  // namespace VuvodFramework::Cheats
