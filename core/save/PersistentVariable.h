#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/save/SaveManager.h"

namespace Brackenfold::VuvodFramework {

namespace detail {
template <typename T>
concept StdHashable = requires(const T& v) { { std::hash<T>{}(v) } -> std::convertible_to<size_t>; };
template <typename T>
concept Nullable = requires(const T& v) { v == nullptr; };

template <typename T>
size_t HashOf(const T& v) {
    if constexpr (std::is_same_v<T, platform::DateTime>) return std::hash<int64_t>{}(v.Ticks());
    else if constexpr (StdHashable<T>) return std::hash<T>{}(v);
    else return std::hash<std::string>{}(RecordToJson(v));
}
}  // namespace detail

// A typed handle on one persistent variable, by GUID. It keeps no copy of the value: every read and write
// goes through the save manager. Usually a static built on first use.
template <typename T>
class PersistentVariable {
public:
    // Token is the variable's GUID text (a literal of the code: ValueFormatError when it is not a GUID).
    PersistentVariable(std::string_view Token, std::string collection, std::string name, T Def)
        : _collection(std::move(collection)), _name(std::move(name)), _defaultValue(std::move(Def)), _idVariable(ParseToken(Token)) {}

    const std::string& Collection() const { return _collection; }
    const std::string& Name() const { return _name; }
    const T& DefaultValue() const { return _defaultValue; }
    const platform::Guid& IdVariable() const { return _idVariable; }

    // The saved value, the variable's defined default when nothing is saved, or DefaultValue when the
    // GUID is not defined.
    T Value() const { return SaveManager::GetPersistentVariable<T>(_idVariable, _defaultValue); }
    void SetValue(const T& value) const { SaveManager::SetPersistentVariable<T>(_idVariable, value); }
    // The definition, or null when the GUID is not defined.
    VariableBase* Body() const { return SaveManager::GetPersistentVariableBase(_idVariable); }

    // The current value text as the definition holds it; empty when the variable is not defined.
    std::string ToString() const {
        VariableBase* body = Body();
        return body ? body->Value() : std::string();
    }

    // Equality and hashing follow the current values, not the handles. Values of different types are
    // never equal: a handle of whole numbers holding 4 differs from one of real numbers holding 4.0.
    bool Equals(const PersistentVariable& other) const {
        const T mine = Value();
        const T theirs = other.Value();
        if constexpr (detail::Nullable<T>) {
            if (mine == nullptr || theirs == nullptr) return mine == nullptr && theirs == nullptr;
        }
        return mine == theirs;
    }
    template <typename U>
        requires(!std::is_same_v<U, T>)
    bool Equals(const PersistentVariable<U>&) const {
        return false;
    }
    // True when the argument holds a value of the current value's type with the same hash code.
    bool Equals(const std::any& obj) const {
        if (!obj.has_value() || obj.type() != typeid(T)) return false;
        const T mine = Value();
        if constexpr (detail::Nullable<T>) {
            if (mine == nullptr) return false;
        }
        return detail::HashOf(std::any_cast<const T&>(obj)) == detail::HashOf(mine);
    }
    size_t GetHashCode() const { return detail::HashOf(Value()); }

private:
    static platform::Guid ParseToken(std::string_view token) {
        if (auto g = platform::Guid::TryParse(token)) return *g;
        throw ValueFormatError("The persistent variable token \"" + std::string(token) + "\" is not a GUID.");
    }

    std::string _collection;
    std::string _name;
    T _defaultValue;
    platform::Guid _idVariable;
};

}  // namespace Brackenfold::VuvodFramework
