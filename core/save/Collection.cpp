/*
 * Maintains each collection's name-to-GUID map and ordered GUID list, and finds collections by
 * name through an index map with a linear search behind it. Collections store GUIDs, not
 * variables, so lookups that return a VariableBase pass the GUID on to SaveManager. AddVarID is
 * the one place here that fills both containers.
 */
#include "core/save/Collection.h"

#include <algorithm>
#include <stdexcept>

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"

namespace Brackenfold::VuvodFramework {

using platform::Guid;

Collection::Collection(std::string name, const std::vector<const VariableBase*>& definitions) : nameCollection(std::move(name)) {
    for (const VariableBase* d : definitions) {
        if (!d) continue;
        // AddVarID would quietly keep the first GUID of a repeated name, so the constructor has to
        // test for the name before adding.
        if (VarsID.count(d->nameVariable))
            throw std::invalid_argument("The collection \"" + nameCollection + "\" already has a variable named \"" + d->nameVariable + "\".");
        AddVarID(*d);
    }
}

void Collection::AddVarsID(const std::vector<const VariableBase*>& definitions) {
    // Unlike the constructor, this does not throw on a repeated name; the earlier mapping stays.
    for (const VariableBase* d : definitions)
        if (d) AddVarID(*d);
}

void Collection::AddVarID(const VariableBase& definition) {
    const Guid& id = definition.IdVariable();
    // The two containers are checked for duplicates separately. If "Coins" already maps to GUID A
    // and a definition "Coins" with GUID B arrives, the map keeps A while Vars gains B, so B can
    // be found by GUID but not by name.
    VarsID.try_emplace(definition.nameVariable, id);
    if (std::find(Vars.begin(), Vars.end(), id) == Vars.end()) Vars.push_back(id);
}

Guid Collection::GetVariableID(std::string_view name) const {
    if (name.empty()) return Guid();
    auto it = VarsID.find(name);
    return it == VarsID.end() ? Guid() : it->second;
}

VariableBase* Collection::GetVariable(std::string_view name) const {
    auto it = VarsID.find(name);
    if (name.empty() || it == VarsID.end()) return nullptr;
    return SaveManager::GetPersistentVariableBase(it->second);
}

VariableBase* Collection::GetVariable(const Guid& id) const {
    return ContainVariable(id) ? SaveManager::GetPersistentVariableBase(id) : nullptr;
}

std::vector<VariableBase*> Collection::GetListVariables() const {
    std::vector<VariableBase*> out;
    out.reserve(Vars.size());
    for (const Guid& id : Vars) out.push_back(SaveManager::GetPersistentVariableBase(id));
    return out;
}

bool Collection::ContainVariable(const Guid& id) const { return std::find(Vars.begin(), Vars.end(), id) != Vars.end(); }
bool Collection::ContainVariable(std::string_view name) const { return VarsID.find(name) != VarsID.end(); }
bool Collection::ContainVariable(const VariableBase& definition) const { return ContainVariable(definition.IdVariable()); }

bool Collection::IsEditable() const {
    if (nameCollection == SaveManager::idToDelete) return false;
    // GUIDs without a definition come back null and are skipped, so a collection with no variables
    // counts as editable.
    for (VariableBase* v : GetListVariables())
        if (v && v->Owner() != VarOwner::SaveManagerGUI) return false;
    return true;
}

int CollectionController::GetCollectionListID(std::string_view name) const {
    auto it = CollectionsNames.find(name);
    return it == CollectionsNames.end() ? -1 : it->second;
}

const Collection* CollectionController::GetCollection(std::string_view name) const {
    // Collections can change after the map is filled, so an index out of range falls through to
    // the search by name. An index within range is used without comparing names, so reordering
    // Collections calls for remapping.
    if (auto it = CollectionsNames.find(name); it != CollectionsNames.end() && it->second >= 0 &&
                                               static_cast<size_t>(it->second) < Collections.size())
        return &Collections[static_cast<size_t>(it->second)];
    for (const Collection& c : Collections)
        if (c.nameCollection == name) return &c;
    return nullptr;
}

Collection* CollectionController::GetCollection(std::string_view name) {
    return const_cast<Collection*>(static_cast<const CollectionController*>(this)->GetCollection(name));
}

bool CollectionController::ReindexColection(const Collection* collection, int index) {
    // A null collection leaves nothing to map and counts as success, not as a name conflict.
    if (!collection) return true;
    return CollectionsNames.try_emplace(collection->nameCollection, index).second;
}

}  // namespace Brackenfold::VuvodFramework
