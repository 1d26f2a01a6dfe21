/*
 * Implements enumeration members as objects identified by run-time class and ID. The concrete
 * class supplies its descriptor through Type(), which feeds the hash, the text and the filling in
 * of empty names. The static lookups scan a descriptor's members in declaration order, so the
 * first match wins, and treat a null descriptor as having no members.
 */
#include "core/util/Enumeration.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/system/Format.h"

namespace ZQV_Framework {
namespace {

// FNV-1a over the full name: stable across runs, unlike std::hash.
int32_t HashName(std::string_view name) {
    uint32_t h = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended before the XOR.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace

// The hash reads _fullName, not the moved-from parameter. This relies on _fullName being declared
// before _hash, because members are initialised in declaration order.
EnumerationType::EnumerationType(std::string fullName, std::vector<const Enumeration*> members)
    : _fullName(std::move(fullName)), _members(std::move(members)), _hash(HashName(_fullName)) {}

const std::string& Enumeration::Name() const {
    if (_name.empty()) {
        // The member's stored name, not its Name(): a member declared without a name has nothing to give.
        if (const Enumeration* member = GetMemberByID(Type(), _id); member && member != this)
            _name = member->_name;
    }
    return _name;
}

bool Enumeration::Equals(const Enumeration* obj) const {
    if (!obj) return false;
    return typeid(*this) == typeid(*obj) && _id == obj->_id;
}

int32_t Enumeration::GetHashCode() const {
    const EnumerationType* type = Type();
    uint32_t h = type ? static_cast<uint32_t>(type->GetHashCode()) : 0u;
    // Built from the ID and class that Equals compares, so equal members hash alike; the name is
    // left out. Unsigned arithmetic makes the wrap-around well defined.
    return static_cast<int32_t>((static_cast<uint32_t>(_id) * 397u) ^ h);
}

std::string Enumeration::ToString() const {
    const EnumerationType* type = Type();
    return platform::Format("{0}, ID: {1}, Name: {2}", type ? type->FullName() : std::string(), _id, Name());
}

int Enumeration::CompareTo(const Enumeration* other) const {
    if (!other) throw std::invalid_argument("Enumeration::CompareTo needs an enumeration to compare with");
    // Compares instead of subtracting, since the difference of two distant IDs could overflow.
    return _id < other->_id ? -1 : (_id > other->_id ? 1 : 0);
}

bool Enumeration::AreEqual(const Enumeration* a, const Enumeration* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(b);
}

std::vector<const Enumeration*> Enumeration::GetMerbersOf(const EnumerationType* type) {
    return type ? type->Members() : std::vector<const Enumeration*>{};
}

const Enumeration* Enumeration::GetMemberByID(const EnumerationType* enumerationType, int32_t id) {
    if (!enumerationType) return nullptr;
    for (const Enumeration* m : enumerationType->Members())
        if (m->_id == id) return m;
    return nullptr;
}

const Enumeration* Enumeration::GetMemberByName(const EnumerationType* enumerationType, std::string_view name) {
    if (!enumerationType) return nullptr;
    // Name() may look up a member by ID to fill an empty name, but that search compares IDs only,
    // so the two lookups can't recurse into each other.
    for (const Enumeration* m : enumerationType->Members())
        if (m->Name() == name) return m;
    return nullptr;
}

}  // namespace ZQV_Framework
