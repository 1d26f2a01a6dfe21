/*
 * Keeps the pending edits in two pairs of parallel vectors: IDs with value texts, and collection
 * names with their ID lists. Record and Remove must change both halves of a pair at the same
 * index, or texts and collections would attach to the wrong entry. Lookups are linear searches
 * that return copies, so callers keep their results after later edits.
 */
#include "qa/menu/PendingVariableChanges.h"

#include <algorithm>

namespace VuvodFramework::Cheats {

namespace {
template <typename T, typename V>
std::ptrdiff_t IndexOf(const std::vector<T>& list, const V& value) {
    // Gives -1 for an absent value, so callers must test the sign before casting to size_t.
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : it - list.begin();
}
}  // namespace

void PendingVariableChanges::Record(const platform::Guid& id, const std::string& collection, const std::string& text) {
    if (const auto i = IndexOf(variablesToSaveID, id); i >= 0) {
        // Recording A as "5" and then as "7" leaves one entry with "7" in its old place; the
        // collection argument is not used in this case.
        variablesToSaveValue[static_cast<size_t>(i)] = text;
    } else {
        variablesToSaveID.push_back(id);
        variablesToSaveValue.push_back(text);
        if (const auto c = IndexOf(collectionID, collection); c >= 0) {
            collectionVarsToSave[static_cast<size_t>(c)].push_back(id);
        } else {
            collectionID.push_back(collection);
            collectionVarsToSave.push_back({id});
        }
    }
    Changed.Raise();
}

void PendingVariableChanges::Remove(const platform::Guid& id) {
    const auto i = IndexOf(variablesToSaveID, id);
    // Removing an unknown ID returns before Changed is raised.
    if (i < 0) return;
    variablesToSaveID.erase(variablesToSaveID.begin() + i);
    variablesToSaveValue.erase(variablesToSaveValue.begin() + i);
    for (size_t c = 0; c < collectionVarsToSave.size(); ++c) {
        auto& list = collectionVarsToSave[c];
        std::erase(list, id);
        if (list.empty()) {
            collectionVarsToSave.erase(collectionVarsToSave.begin() + static_cast<std::ptrdiff_t>(c));
            collectionID.erase(collectionID.begin() + static_cast<std::ptrdiff_t>(c));
            // An ID sits in one collection's list only, so the search can end here; the erase has
            // also shifted the later entries down by one.
            break;
        }
    }
    Changed.Raise();
}

std::optional<std::string> PendingVariableChanges::ValueOf(const platform::Guid& id) {
    const auto i = IndexOf(variablesToSaveID, id);
    if (i < 0) return std::nullopt;
    return variablesToSaveValue[static_cast<size_t>(i)];
}

std::vector<platform::Guid> PendingVariableChanges::OfCollection(std::string_view collection) {
    for (size_t c = 0; c < collectionID.size(); ++c)
        if (collectionID[c] == collection) return collectionVarsToSave[c];
    return {};
}

void PendingVariableChanges::Clear() {
    variablesToSaveID.clear();
    variablesToSaveValue.clear();
    collectionID.clear();
    collectionVarsToSave.clear();
    Changed.Raise();
}

void PendingVariableChanges::Reset() {
    variablesToSaveID.clear();
    variablesToSaveValue.clear();
    collectionID.clear();
    collectionVarsToSave.clear();
    // Drops the listeners instead of notifying them, where Clear raises Changed and keeps them.
    Changed.Clear();
}

}  // namespace VuvodFramework::Cheats
