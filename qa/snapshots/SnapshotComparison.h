#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/VariableBase.h"
#include "platform/engine/Component.h"

namespace VuvodFramework::Cheats {

// One variable whose value differs between two saved states.
struct varList {
    std::string idVar;  // the GUID, 36 characters, lower case
    std::string name;
    std::optional<std::string> val1;
    std::optional<std::string> val2;
    std::optional<std::string> overValue;  // the value chosen to write; none
    bool included = true;

    varList() = default;
    explicit varList(const Brackenfold::VuvodFramework::VariableBase& variable);
};

// The changed variables of one collection.
struct snapComparison {
    std::string collection;
    std::vector<varList> variables;

    // True when any of its variables is included; setting it sets them all.
    bool GroupIncluded() const;
    void GroupIncluded(bool value);
};

// The difference of two saved states (stored-value JSON texts), as the cheat menu copies it: for every
// value of the second state, in order, a change when the first state holds another text for it, or holds
// none and the variable's default text differs. Values only in the first state are not reported, nor
// values of variables that are no longer defined. Groups follow the order of their first change.
class SnapshotComparison {
public:
    // Nothing, with the reason, when a state is not a save text.
    static std::optional<std::vector<snapComparison>> Compare(std::string_view state1, std::string_view state2, std::string* error = nullptr,
                                                               std::vector<Brackenfold::VuvodFramework::UserVariableBase>* parsed1 = nullptr,
                                                               std::vector<Brackenfold::VuvodFramework::UserVariableBase>* parsed2 = nullptr);
    // Compact JSON: [{"collection","variables":[{"idVar","name","val1","val2","overValue","included"}],"GroupIncluded"}].
    static std::string ToJson(const std::vector<snapComparison>& groups);
};

// A part of a snapshot picked for the server; kept for scene data, used by nothing.
class PartialSnapshot : public platform::Behaviour {
public:
    int idServer = -1;
    std::string selection;
    std::string key;
    std::string snapName;
    std::string description;

    PartialSnapshot() = default;
    PartialSnapshot(std::string selection, std::string key, std::string name, std::string description, int idServer)
        : idServer(idServer), selection(std::move(selection)), key(std::move(key)), snapName(std::move(name)), description(std::move(description)) {}
};

}  // namespace VuvodFramework::Cheats
