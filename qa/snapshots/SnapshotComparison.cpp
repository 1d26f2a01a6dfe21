/*
 * Finds what changed between two save texts and turns the result into JSON. Compare indexes the
 * first state by variable id, walks the second, and asks SaveManager for each variable's name,
 * collection and default, so the definitions must be loaded beforehand. ToJson only formats the
 * groups it is given.
 */
#include "qa/snapshots/SnapshotComparison.h"

#include <algorithm>
#include <unordered_map>

#include "core/save/SaveManager.h"
#include "core/save/SaveText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/system/JsonGlue.h"

namespace VuvodFramework::Cheats {

using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::SaveText;
using Brackenfold::VuvodFramework::UserVariableBase;
using platform::OrderedJson;

// Fills in the identity only; Compare sets the two values afterwards.
varList::varList(const Brackenfold::VuvodFramework::VariableBase& variable)
    : idVar(variable.IdVariable().ToString()), name(variable.NameVariable()) {}

// A group without variables counts as not included.
bool snapComparison::GroupIncluded() const {
    return std::any_of(variables.begin(), variables.end(), [](const varList& v) { return v.included; });
}

void snapComparison::GroupIncluded(bool value) {
    for (varList& v : variables) v.included = value;
}

std::optional<std::vector<snapComparison>> SnapshotComparison::Compare(std::string_view state1, std::string_view state2, std::string* error,
                                                                       std::vector<UserVariableBase>* parsed1,
                                                                       std::vector<UserVariableBase>* parsed2) {
    auto first = SaveText::Read(state1, error, false);
    if (!first) return std::nullopt;
    auto second = SaveText::Read(state2, error, false);
    if (!second) return std::nullopt;
    std::unordered_map<platform::Guid, const UserVariableBase*> before;
    // The map points into the first state's records rather than copying them. If an id occurs
    // twice, emplace keeps the earlier record.
    for (const UserVariableBase& record : *first) before.emplace(record.IdVariable(), &record);

    std::vector<snapComparison> groups;
    for (const UserVariableBase& record : *second) {
        const platform::Guid id = record.IdVariable();
        const auto* variable = SaveManager::GetPersistentVariableBase(id);
        if (!variable) continue;
        // With a default of "0" and no earlier record, a second value of "5" is reported as "0" to
        // "5", while "0" is no change.
        std::optional<std::string> old;
        if (auto it = before.find(id); it != before.end()) old = it->second->value;
        else old = variable->DefaultValue();
        // The texts are compared character by character, so a JSON value that differs only by a
        // blank counts as changed.
        if (old == record.value) continue;
        varList change(*variable);
        change.val1 = old;
        change.val2 = record.value;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const snapComparison& g) { return g.collection == variable->NameCollection(); });
        // The iterator is taken from insert because growing the vector invalidates the earlier
        // ones.
        if (group == groups.end()) group = groups.insert(groups.end(), snapComparison{variable->NameCollection(), {}});
        group->variables.push_back(std::move(change));
    }
    // The records are moved out only after the loop has finished reading them. When a parse fails,
    // the function has already returned and both output vectors are untouched.
    if (parsed1) *parsed1 = std::move(*first);
    if (parsed2) *parsed2 = std::move(*second);
    return groups;
}

std::string SnapshotComparison::ToJson(const std::vector<snapComparison>& groups) {
    // Null marks an absent value and keeps it distinct from an empty text.
    auto text = [](const std::optional<std::string>& v) { return v ? OrderedJson(*v) : OrderedJson(nullptr); };
    OrderedJson list = OrderedJson::array();
    for (const snapComparison& g : groups) {
        OrderedJson variables = OrderedJson::array();
        for (const varList& v : g.variables) {
            OrderedJson item = OrderedJson::object();
            item["idVar"] = v.idVar;
            item["name"] = v.name;
            item["val1"] = text(v.val1);
            item["val2"] = text(v.val2);
            item["overValue"] = text(v.overValue);
            item["included"] = v.included;
            variables.push_back(std::move(item));
        }
        OrderedJson group = OrderedJson::object();
        group["collection"] = g.collection;
        group["variables"] = std::move(variables);
        group["GroupIncluded"] = g.GroupIncluded();
        list.push_back(std::move(group));
    }
    return list.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

NH_REGISTER_COMPONENT(PartialSnapshot);

}  // namespace VuvodFramework::Cheats
