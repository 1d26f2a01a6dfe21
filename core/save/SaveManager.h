#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/save/SaveController.h"
#include "core/save/VariableBase.h"
#include "core/save/VariableByAddress.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"

namespace Brackenfold::VuvodFramework {

// The process-wide save: definitions from "SaveManager/CollectionsNew", the player's values in the stored
// preference "CollectionN" (a JSON array of {"value", "IdVariable"}), typed reads and writes of variables
// by GUID, by GUID text or by "collection:name", the debounced write, backups and memory-only globals.
// Used from the main thread. The first use of any operation initializes it.
class SaveManager {
public:
    static constexpr std::string_view idToDelete = "ToDelete";
    static constexpr std::string_view CollectionKey = "CollectionN";
    static constexpr std::string_view OldSaveKey = "Collection";
    static constexpr std::string_view OldSaveBackupKey = "OldCollection";
    // Where a "CollectionN" that could not be read whole is kept: the first free key of this one,
    // "CollectionN_unreadable-1", "-2", ... (an earlier copy is never replaced).
    static constexpr std::string_view UnreadableCollectionKey = "CollectionN_unreadable";
    static constexpr std::string_view DefinitionsPath = "SaveManager/CollectionsNew";
    static constexpr std::string_view OldDefinitionsPath = "SaveManager/Collections";

    // ---- life cycle and storage ----
    static bool Initialized();
    static void Initialize();
    // Reloads the definitions asset, rebuilds the indexes and reloads the stored values.
    static void RestartCollection();
    // Writes the save text to "CollectionN", clears the changed flag and stops the debounce timer.
    static void Serialize();
    // Reloads the stored values from "CollectionN", migrates a legacy save, raises OnDeserializeSave.
    // Records that are not readable, and records of defined variables whose text does not read as the
    // variable's type, are skipped and logged, and the stored text is kept aside.
    static void Deserialize();
    // Keeps the save text of the last load aside (once per load), for a caller that found a stored value it
    // cannot use and is about to replace it; the key used, or nothing when it was kept already or empty.
    static std::optional<std::string> KeepLoadedSaveAside();
    // The text stored under "CollectionN" (empty when none); changes not yet written are not in it.
    static std::string MakeBackup();
    // Stores a backup text under "CollectionN", flushes, reloads and raises OnSaveRestoreBackUp. A text that
    // does not read as a save is logged and refused (false), leaving the save as it was.
    static bool RestoreBackup(std::string_view json);
    // The definitions asset as loaded from its path (null when missing or of another type).
    static SaveController* GetSaveFileDefinition();
    static SaveController* SaveScritableFile();

    static bool CollectionPlayerPrefExist();
    static std::string CollectionPlayerPref();
    static void SetCollectionPlayerPref(std::string_view text);
    static std::string OldSavePlayerPref();
    static void SetOldSavePlayerPref(std::string_view text);
    static std::string OldSaveBackup();
    static void SetOldSaveBackup(std::string_view text);

    // The legacy migration step of every load, whether a legacy save is present, and putting the migrated
    // legacy save back so the next load migrates it again.
    static void OldSave();
    static bool CheckCollection();
    static void RestoreOldSave();

    // Raised at the end of every load of the stored values, and after a backup has been restored.
    static platform::Event<>& OnDeserializeSave();
    static platform::Event<>& OnSaveRestoreBackUp();
    // Raised when a load finds the stored save unreadable and the game starts over with an empty one, with
    // where the unreadable save was kept ("it was kept under ...").
    static platform::Event<const std::string&>& OnSaveLost();

    // ---- definitions ----
    static VariableBase* GetPersistentVariableBase(const platform::Guid& id);
    static VariableBase* GetPersistentVariableBase(std::string_view collectionName, std::string_view variableName);
    // "collection:name" (the first two parts of a split at ':'), or a GUID text exactly as authored.
    static VariableBase* GetPersistentVariableBase(std::string_view index);
    static bool ExistPersistentVariable(const platform::Guid& id) { return GetPersistentVariableBase(id) != nullptr; }
    static bool ExistPersistentVariable(std::string_view collectionName, std::string_view variableName) {
        return GetPersistentVariableBase(collectionName, variableName) != nullptr;
    }
    static bool ExistPersistentVariable(std::string_view index) { return GetPersistentVariableBase(index) != nullptr; }
    static bool ExistCollection(std::string_view collectionName);

    // ---- remote variable operations and variable search (VariableOperations.h) ----
    struct OperationOnVariable;
    struct OperationsOnVariables;
    // Reads a batch ({"Variables": [...]}) and applies it; false when the text is not a batch or any
    // operation was invalid, skipped or failed.
    static bool JSONAssimilation(std::string_view JSON);
    // Applies each operation in order to the variable its GUID names. An operation naming no defined
    // variable or invalid for its type is logged and skipped; an operand that does not read as a number
    // is logged and ends the batch, the operations before it staying applied (the log names them). False
    // when any operation was not applied.
    static bool VariablesAssimilation(const std::vector<OperationOnVariable>& operations);
    // Applies one operation; false when it is invalid for the variable's type or its Float or Double result
    // is not finite (logged; the value is kept). Throws OperandFormatError
    // when the operand or the current value does not read as a number where one is needed.
    static bool ApplyOperation(VariableBase& variable, const OperationOnVariable& operation);
    // Qualified name ("collection:name") to GUID text of every variable of a collection whose data type
    // is `type` (every variable when null), collections and variables in list order.
    static std::vector<std::pair<std::string, std::string>> GetAllVariablesKeys(const std::type_info* type = nullptr);
    // Qualified names of the variables matching a search key, compared in lower case.
    static std::vector<std::string> GetPersistentVariableMatchWith(std::string_view key, bool CoincideOnlyAtStart,
                                                                   const std::type_info* type = nullptr);

    // ---- typed reads: the variable's value as T, or the caller's default when it is not defined; def
    // tells whether the value is a default (not defined, or no text stored) ----
    template <typename T>
    static T GetPersistentVariable(const platform::Guid& index, bool& def, T DefaultValue) {
        return ReadVariable(GetPersistentVariableBase(index), def, std::move(DefaultValue));
    }
    template <typename T>
    static T GetPersistentVariable(const platform::Guid& index, T DefaultValue) {
        bool def;
        return GetPersistentVariable(index, def, std::move(DefaultValue));
    }
    template <typename T>
    static T GetPersistentVariable(std::string_view index, bool& def, T DefaultValue) {
        return ReadVariable(GetPersistentVariableBase(index), def, std::move(DefaultValue));
    }
    template <typename T>
    static T GetPersistentVariable(std::string_view index, T DefaultValue) {
        bool def;
        return GetPersistentVariable(index, def, std::move(DefaultValue));
    }
    template <typename T>
    static T GetPersistentVariable(std::string_view collectionName, std::string_view variableName, bool& def, T DefaultValue) {
        return GetPersistentVariable(VariableID(collectionName, variableName), def, std::move(DefaultValue));
    }
    template <typename T>
    static T GetPersistentVariable(std::string_view collectionName, std::string_view variableName, T DefaultValue) {
        bool def;
        return GetPersistentVariable(collectionName, variableName, def, std::move(DefaultValue));
    }

    // ---- typed writes (Algorithms of the save manager) ----
    template <typename T>
    static void SetPersistentVariable(const platform::Guid& index, const T& value) {
        VariableBase* v = GetPersistentVariableBase(index);
        if (!v) return LogUndefined(index.ToString());
        WriteVariable(*v, index, value);
    }
    // A defined "collection:name" writes through the collection-and-name form, an undefined one is ignored;
    // a GUID text must name a definition exactly as authored (else "ERROR: ... Dont exist").
    template <typename T>
    static void SetPersistentVariable(std::string_view index, const T& value) {
        if (index.find(':') != std::string_view::npos) {
            auto [collection, name] = SplitQualified(index);
            if (ExistPersistentVariable(collection, name)) SetPersistentVariable(collection, name, value);
            return;
        }
        VariableBase* v = ExactVariable(index);
        if (!v) return LogUndefined(index);
        WriteVariable(*v, v->IdVariable(), value);
    }
    template <typename T>
    static void SetPersistentVariable(std::string_view collectionName, std::string_view variableName, const T& value) {
        SetPersistentVariable(VariableID(collectionName, variableName), value);
    }

    // ---- global variables (memory only, never saved) ----
    template <typename T>
    static void SetGlobalVar(const std::string& name, T value) {
        SetGlobalAny(name, std::any(std::move(value)), [](const std::any& a) { return GlobalText(std::any_cast<const T&>(a)); });
    }
    // The value under the name as T (InvalidCastError for a value of another type), or Default.
    template <typename T>
    static T GetGlobalVar(const std::string& name, T Default) {
        const std::any* a = FindGlobal(name);
        if (!a) return Default;
        if (const T* v = std::any_cast<T>(a)) return *v;
        throw InvalidCastError("The global variable \"" + name + "\" does not hold the requested type.");
    }
    static std::optional<std::string> GetStringGlobalVar(const std::string& name);
    static const std::type_info* GetGlobalType(const std::string& name);
    static bool ExistVar(const std::string& name);

    // The culture installed on the first-use thread.
    static const platform::CultureInfo& Culture() { return PersistentTypeData::SaveCulture(); }
    // Forgets everything held in memory (a new world starts with a fresh save manager).
    static void ResetForNewWorld();

private:
    template <typename T>
    static T ReadVariable(VariableBase* v, bool& def, T DefaultValue) {
        static_assert(!std::is_pointer_v<T>, "read text as std::string");
        if (!v) {
            def = true;
            return DefaultValue;
        }
        return v->GetValue<T>(def);
    }
    template <typename T>
    static void WriteVariable(VariableBase& v, const platform::Guid& id, const T& value) {
        const bool recordT = PersistentTypeData::TagOf<T>() == TypeData::Null;
        const bool recordV = v.IdType() == TypeData::Null;
        if (recordT != recordV || id.IsEmpty()) return;
        v.SetValue(value);
    }
    template <typename T>
    static std::string GlobalText(const T& v) {
        if constexpr (detail::IsPlainType<T>) return PersistentTypeData::ToText(v);
        else return typeid(T).name();
    }
    static platform::Guid VariableID(std::string_view collectionName, std::string_view variableName);
    static VariableBase* ExactVariable(std::string_view idText);
    static std::pair<std::string_view, std::string_view> SplitQualified(std::string_view index);
    static void LogUndefined(std::string_view idText);
    static void SetGlobalAny(const std::string& name, std::any value, std::function<std::string(const std::any&)> text);
    static const std::any* FindGlobal(const std::string& name);
};

}  // namespace Brackenfold::VuvodFramework
