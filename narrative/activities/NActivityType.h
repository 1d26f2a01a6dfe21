/*
 * Declares the activity kinds as shared constant objects, each with a fixed id and name, and lists
 * them for the enumeration base.
 */
#pragma once
#include <string_view>
#include <vector>

#include "core/util/Enumeration.h"

namespace Brackenfold::NarrativeEngine {

// The kind of an activity. There is no member with id 2.
class NActivityType : public ZQV_Framework::EnumerationOf<NActivityType> {
public:
    static constexpr std::string_view FullTypeName = "Brackenfold.NarrativeEngine.NActivityType";
    using EnumerationOf::EnumerationOf;

    static const NActivityType Basic, Character, Actor, Background;
    // A new kind needs its declaration, its definition below and an entry here. The list holds
    // addresses of the static members, so nobody frees them.
    static std::vector<const NActivityType*> DeclaredMembers() { return {&Basic, &Character, &Actor, &Background}; }
};

inline const NActivityType NActivityType::Basic{0, "Basic"};
inline const NActivityType NActivityType::Character{1, "Character"};
inline const NActivityType NActivityType::Actor{3, "Actor"};
inline const NActivityType NActivityType::Background{4, "Background"};

}  // namespace Brackenfold::NarrativeEngine
