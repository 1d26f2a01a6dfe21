#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ZQV_Framework {

class Enumeration;

// The descriptor of one enumeration class: its full name and its declared members in declaration order.
class EnumerationType {
public:
    EnumerationType(std::string fullName, std::vector<const Enumeration*> members);
    const std::string& FullName() const { return _fullName; }
    const std::vector<const Enumeration*>& Members() const { return _members; }
    int32_t GetHashCode() const { return _hash; }

    // The descriptor of enumeration class T, built on first use from T::FullTypeName and T::DeclaredMembers().
    template <typename T>
    static const EnumerationType& Of();

private:
    std::string _fullName;
    std::vector<const Enumeration*> _members;
    int32_t _hash;
};

// A class-style enumeration: members are objects with an ID (their identity) and a name.
//
// A concrete enumeration derives from EnumerationOf<Self>, declares its members as static constants and
// lists them, in declaration order, in DeclaredMembers():
//
//     class InventoryType : public ZQV_Framework::EnumerationOf<InventoryType> {
//     public:
//         static constexpr std::string_view FullTypeName = "Fennmoor.Nookhaven.InventoryType";
//         using EnumerationOf::EnumerationOf;
//         static const InventoryType Consumable, Decoration;
//         static std::vector<const InventoryType*> DeclaredMembers() { return {&Consumable, &Decoration}; }
//     };
//     inline const InventoryType InventoryType::Consumable{0, "Consumable"};
//
// A class derived from a concrete enumeration must list its own members: those of the base are not its own.
class Enumeration {
public:
    // Public (16), static (8), declared-only (2): which members belong to an enumeration type.
    static constexpr int FieldFlags = 26;

    Enumeration(int32_t id, std::string name) : _name(std::move(name)), _id(id) {}
    Enumeration(const Enumeration&) = default;
    Enumeration& operator=(const Enumeration&) = default;
    virtual ~Enumeration() = default;

    // An empty name is filled, on first read, from the declared member with the same ID.
    const std::string& Name() const;
    void SetName(std::string name) { _name = std::move(name); }
    int32_t ID() const { return _id; }
    void SetID(int32_t id) { _id = id; }

    virtual bool Equals(const Enumeration* obj) const;
    virtual int32_t GetHashCode() const;
    virtual std::string ToString() const;
    // -1, 0 or 1 by ID. A null argument is a programming error (std::invalid_argument).
    virtual int CompareTo(const Enumeration* other) const;
    // The enumeration class of this instance.
    virtual const EnumerationType* Type() const = 0;

    // Null-aware equality: both null is true, one null is false, else a->Equals(b).
    static bool AreEqual(const Enumeration* a, const Enumeration* b);
    friend bool operator==(const Enumeration& a, const Enumeration& b) { return a.Equals(&b); }

    static std::vector<const Enumeration*> GetMerbersOf(const EnumerationType* type);
    static const Enumeration* GetMemberByID(const EnumerationType* enumerationType, int32_t id);
    static const Enumeration* GetMemberByName(const EnumerationType* enumerationType, std::string_view name);

    template <typename T>
    static std::vector<const T*> GetMerbersOf() {
        std::vector<const T*> out;
        for (const Enumeration* m : EnumerationType::Of<T>().Members()) out.push_back(static_cast<const T*>(m));
        return out;
    }
    template <typename T>
    static const T* GetMemberByID(int32_t id) {
        return static_cast<const T*>(GetMemberByID(&EnumerationType::Of<T>(), id));
    }
    template <typename T>
    static const T* GetMemberByName(std::string_view name) {
        return static_cast<const T*>(GetMemberByName(&EnumerationType::Of<T>(), name));
    }
    // The enumeration classes this library itself declares: none.
    static std::vector<const EnumerationType*> GetAllDefinitions() { return {}; }

private:
    mutable std::string _name;
    int32_t _id;
};

inline bool operator!=(const Enumeration& a, const Enumeration& b) { return !(a == b); }

// The base of a concrete enumeration class; supplies its Type().
template <typename Self>
class EnumerationOf : public Enumeration {
public:
    using Enumeration::Enumeration;
    const EnumerationType* Type() const override { return &EnumerationType::Of<Self>(); }
};

template <typename T>
const EnumerationType& EnumerationType::Of() {
    static_assert(std::is_base_of_v<Enumeration, T>);
    static_assert(std::is_same_v<decltype(T::DeclaredMembers()), std::vector<const T*>>,
                  "an enumeration class lists its own members in DeclaredMembers()");
    static const EnumerationType type = [] {
        std::vector<const Enumeration*> members;
        for (const T* m : T::DeclaredMembers()) members.push_back(m);
        return EnumerationType(std::string(T::FullTypeName), std::move(members));
    }();
    return type;
}

}  // namespace ZQV_Framework

// Enumeration members as keys of hashed containers.
template <typename T>
    requires std::is_base_of_v<ZQV_Framework::Enumeration, T>
struct std::hash<T> {
    size_t operator()(const T& e) const noexcept { return static_cast<size_t>(e.GetHashCode()); }
};
