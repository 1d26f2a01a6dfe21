/*
 * Holds the registry of cheat holder classes and answers lookups by class, method and GUID. Each
 * class entry keeps its cheats' names and attributes in order, while the callable methods live in
 * platform::MethodTable under the class's owner key; the method name joins the two. A class has to
 * be added before its cheats. Returned class and attribute pointers lead into the registry's
 * vectors, so a later registration can invalidate them.
 */
#include "qa/cheats/CheatSystemUtility.h"

#include <algorithm>

#include "platform/system/Log.h"
#include "platform/system/TextCase.h"

namespace VuvodFramework::Cheats {

namespace {
std::vector<CheatClass>& Classes() {
    // A function-local static is built on first use, so static initialisers in other source files
    // can register whatever order they run in.
    static std::vector<CheatClass> classes;
    return classes;
}
// Names must match exactly, letter case included, unlike GUIDs.
CheatClass* FindClass(std::string_view name) {
    for (CheatClass& c : Classes())
        if (c.name == name) return &c;
    return nullptr;
}
constexpr std::string_view kAllowedTypes[] = {"System.String", "System.Boolean", "System.Single",
                                              "System.Int32",  "System.Double",  "System.DateTime"};
}  // namespace

void CheatSystemUtility::AddClass(std::string name, CheatClassAttribute attribute) {
    if (CheatClass* known = FindClass(name)) {
        // Adding a known name again replaces just its attribute; the class keeps its place and its
        // cheats.
        known->attribute = std::move(attribute);
        return;
    }
    Classes().push_back({std::move(name), std::move(attribute), {}});
}

void CheatSystemUtility::AddCheat(const std::string& className, CheatMethod method, CheatMethodAttribute attribute) {
    CheatClass* owner = FindClass(className);
    if (!owner) {
        platform::Log::Error("[CheatSystemUtility] The cheat " + method.name + " names the holder class " + className +
                             ", which is not registered; it was not registered.");
        return;
    }
    // Must be set before the method is registered, since later lookups search the table by this
    // owner.
    method.owner = owner->Owner();
    auto known = std::find_if(owner->cheats.begin(), owner->cheats.end(), [&](const auto& c) { return c.first == method.name; });
    // A repeated name overwrites the attribute in place, so the cheat is listed once and at its
    // first position.
    if (known != owner->cheats.end()) known->second = std::move(attribute);
    else owner->cheats.emplace_back(method.name, std::move(attribute));
    // Comes last because the move gives the method away, and its name is still needed above.
    platform::MethodTable::Register(std::move(method));
}

std::vector<const CheatClass*> CheatSystemUtility::GetAllCheatClasses() {
    std::vector<const CheatClass*> out;
    for (const CheatClass& c : Classes()) out.push_back(&c);
    return out;
}

std::vector<const CheatMethod*> CheatSystemUtility::GetAllCheatMethods(const CheatClass& cheatClass) {
    std::vector<const CheatMethod*> out;
    // A name that the method table does not know is skipped, so the result can be shorter than the
    // class's list.
    for (const auto& [name, attribute] : cheatClass.cheats)
        if (const CheatMethod* m = platform::MethodTable::Find(cheatClass.Owner(), name)) out.push_back(m);
    return out;
}

const CheatMethodAttribute* CheatSystemUtility::GetAttributteFromMethod(const CheatMethod& method) {
    for (const CheatClass& c : Classes()) {
        if (c.Owner() != method.owner) continue;
        for (const auto& [name, attribute] : c.cheats)
            if (name == method.name) return &attribute;
    }
    return nullptr;
}

const CheatClass* CheatSystemUtility::GetClassByGuid(std::string_view guid, const CheatClassAttribute** attribute) {
    // Cleared first so that a miss leaves null and not the caller's earlier hit. If two classes
    // share a GUID, the one registered first wins.
    if (attribute) *attribute = nullptr;
    for (const CheatClass& c : Classes()) {
        if (!SameGuid(c.attribute.GUID(), guid)) continue;
        if (attribute) *attribute = &c.attribute;
        return &c;
    }
    return nullptr;
}

const CheatMethod* CheatSystemUtility::GetMethodInfoByGuid(const CheatClass& cheatClass, std::string_view guid,
                                                           const CheatMethodAttribute** attribute) {
    if (attribute) *attribute = nullptr;
    for (const auto& [name, declared] : cheatClass.cheats) {
        if (!SameGuid(declared.GUID(), guid)) continue;
        const CheatMethod* m = platform::MethodTable::Find(cheatClass.Owner(), name);
        // Goes on searching, so an entry without a callable method does not hide a later one with
        // the same GUID.
        if (!m) continue;
        if (attribute) *attribute = &declared;
        return m;
    }
    return nullptr;
}

// Compares the texts apart from letter case; hyphens or braces must agree as well.
bool CheatSystemUtility::SameGuid(std::string_view a, std::string_view b) { return platform::ToLowerInvariant(a) == platform::ToLowerInvariant(b); }

bool CheatSystemUtility::IsAllowedType(std::string_view fullTypeName) {
    return std::find(std::begin(kAllowedTypes), std::end(kAllowedTypes), fullTypeName) != std::end(kAllowedTypes);
}

std::string CheatSystemUtility::ShortTypeName(std::string_view fullTypeName) {
    // Keeps what follows the last dot: "System.Int32" becomes "Int32". A name without a dot is
    // returned whole.
    const size_t dot = fullTypeName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullTypeName : fullTypeName.substr(dot + 1));
}

}  // namespace VuvodFramework::Cheats
