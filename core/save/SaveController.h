#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/save/Collection.h"
#include "core/save/VariableBase.h"
#include "platform/engine/Asset.h"

namespace Brackenfold::VuvodFramework {

// The definitions asset ("SaveManager/CollectionsNew"): every variable definition and the collections,
// authored; and, at run time, the stored values and the indexes over both.
class SaveController : public platform::Asset {
public:
    // The debounce delay of the save write, in milliseconds.
    static constexpr int32_t saveVarTimer = 3000;
    // The longest a change waits for the write however often values change after it, in milliseconds.
    static constexpr int32_t saveLongestWait = 3 * saveVarTimer;

    int64_t initialDate = 0;
    std::vector<UserVariableBase> UserValuesCollection;
    std::unordered_map<platform::Guid, size_t> UserValuesCollectionID;
    // Definitions are held by pointer so that a definition stays where it is for the asset's lifetime.
    std::vector<std::unique_ptr<VariableBase>> Variables;
    std::unordered_map<platform::Guid, size_t> VariablesId;
    // Looked up by text views without a copy of the text.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> VariablesStringId;
    CollectionController Collections;

    SaveController() { DefinitionsChanged(); }
    ~SaveController() override { DefinitionsChanged(); }
    // Reads {"initialDate", "Variables": [definition...], "Collections": {"Collections": [collection...]}}.
    // A definition whose GUID text does not parse is logged and left out.
    void Read(const platform::AssetReader& reader) override;

    // Stores the text of a GUID (replacing its record or appending one), sets the changed flag and restarts
    // the debounce timer; the first unsaved change also starts the longest wait. The text the record holds
    // already changes nothing.
    void SetVariableValue(const platform::Guid& id, std::optional<std::string> text);
    // The stored text; nothing when the GUID has no record or its record holds none.
    std::optional<std::string> GetVariableValue(const platform::Guid& id) const;
    // The same without a copy: null when there is no text. Valid until the stored values next change.
    const std::string* StoredText(const platform::Guid& id) const;

    VariableBase* GetVariable(const platform::Guid& id) const;
    bool ExistVariable(const platform::Guid& id) const { return GetVariable(id) != nullptr; }
    // By the authored GUID text, compared exactly.
    VariableBase* GetVariable(std::string_view idText) const;
    bool ExistVariable(std::string_view idText) const { return GetVariable(idText) != nullptr; }
    // The empty GUID when the collection or the name is not found.
    platform::Guid GetVariableID(std::string_view collectionName, std::string_view variableName) const;
    std::vector<VariableBase*> VariablesFromOwner(VarOwner owner) const;
    std::vector<platform::Guid> VariablesIDFromOwner(VarOwner owner) const;

    // Rebuilds the indexes of the definitions and the collections (start-up and a restart).
    void RebuildIndexes();
    // Replaces the stored values and indexes them (records of unparsable or repeated GUIDs must be gone).
    void ReplaceUserValues(std::vector<UserVariableBase> records);
    void ClearUserValues();

    // ---- what a definition found by its address stays valid for ----
    // Changes whenever a definitions asset is made, read, re-indexed or destroyed, or the save manager makes
    // another one active: a definition found while it holds is the one the same lookup would find now.
    static uint64_t DefinitionsVersion() { return s_definitionsVersion; }
    static void DefinitionsChanged() { ++s_definitionsVersion; }
    // Changes whenever any stored value of any save file is set, replaced or cleared: a value read while it
    // (and DefinitionsVersion) holds is the value the same read would give now.
    static uint64_t ValuesVersion() { return s_valuesVersion; }

    // ---- the process-wide changed flag and debounce timer ----
    static bool Dirty();
    // Clears the changed flag and stops the timer.
    static void StopSaveTimer();
    // Whether the debounce timer is counting.
    static bool SaveTimerPending();
    // The timer's elapsed handler: hands the write of the save to the main thread.
    static void OnTimedEvent();
    // Drops the timer (a new world or process); a pending write is cancelled.
    static void ResetSaveTimer();

private:
    static inline uint64_t s_definitionsVersion = 1;
    static inline uint64_t s_valuesVersion = 1;
    static void RestartSaveTimer();
};

}  // namespace Brackenfold::VuvodFramework
