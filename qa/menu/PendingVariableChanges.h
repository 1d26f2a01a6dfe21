#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Event.h"
#include "platform/system/Guid.h"

namespace VuvodFramework::Cheats {

// The save editor's pending changes, shared by every editor and kept for the run (closing the menu keeps
// them): the variables in the order of their first change with their value texts, and per collection, in
// the order of its first change, its pending variables. A GUID is pending at most once; a collection has
// an entry exactly while one of its variables is pending.
class PendingVariableChanges {
public:
    static inline std::vector<platform::Guid> variablesToSaveID;
    static inline std::vector<std::string> variablesToSaveValue;
    static inline std::vector<std::string> collectionID;
    static inline std::vector<std::vector<platform::Guid>> collectionVarsToSave;
    // Raised after every change of the pending variables.
    static inline platform::Event<> Changed;

    // Replaces the pending text of a variable, or appends it (and to its collection's entry).
    static void Record(const platform::Guid& id, const std::string& collection, const std::string& text);
    // Drops a variable's pending change (and its collection's entry when it was the last one).
    static void Remove(const platform::Guid& id);
    static std::optional<std::string> ValueOf(const platform::Guid& id);
    // The pending variables of a collection, in the order of their first change (none when it has no entry).
    static std::vector<platform::Guid> OfCollection(std::string_view collection);
    static bool HasCollection(std::string_view collection) { return !OfCollection(collection).empty(); }
    static void Clear();
    // A new world starts with nothing pending.
    static void Reset();
};

}  // namespace VuvodFramework::Cheats
