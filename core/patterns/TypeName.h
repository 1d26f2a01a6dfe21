#pragma once
#include <string>
#include <typeinfo>

namespace Fennmoor::Framework::Utilities::Patterns {

// The unqualified name of a type: "Fennmoor::Hotel::HotelManager" is "HotelManager".
std::string ShortTypeName(const std::type_info& type);

template <typename T>
const std::string& ShortTypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace Fennmoor::Framework::Utilities::Patterns
