/*
 * Holds the one process-wide save: it loads the variable definitions on first use, fills them with
 * the values stored in Preferences and writes those values back as a single text. Nearly every
 * public call passes through Initialize or Ready first, so callers need no start-up step. Lookups
 * and stored values live in the active SaveController, while untyped globals live only in memory
 * beside it. A stored text that cannot be fully read is kept under another key before anything can
 * overwrite it. Two small lookup caches rely on the definitions version to know when their
 * pointers have gone stale.
 */
#include "core/save/SaveManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/save/SaveText.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/system/Culture.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"

namespace Brackenfold::VuvodFramework {

using platform::Guid;
using platform::Log;
using platform::Preferences;

namespace {

// The function must understand the type held in the value, so the two are set and replaced
// together.
struct GlobalEntry {
    std::any value;
    std::function<std::string(const std::any&)> text;
};

struct ManagerState {
    bool setUp = false;
    bool initialized = false;
    platform::Ref<SaveController> active;
    std::unique_ptr<SaveController> empty;  // stands in when the definitions asset is missing
    std::map<std::string, GlobalEntry, std::less<>> globals;
    // The save text of the last load, and whether it was kept aside already.
    std::string loadedText;
    // Limits each load to one copy kept aside, whether Deserialize or KeepLoadedSaveAside makes
    // it.
    bool loadedKeptAside = false;
    platform::Event<> onDeserializeSave;
    platform::Event<> onSaveRestoreBackUp;
    platform::Event<const std::string&> onSaveLost;
};
// Built on the first call, so static handles can use it in whatever order statics are initialized.
ManagerState& S() {
    static ManagerState state;
    return state;
}

// Null before the first load and once the asset reference no longer has a target; Initialize takes
// null as the sign to load.
SaveController* Held() { return S().empty ? S().empty.get() : S().active.Get(); }

// The static set-up of the first use: fresh globals and the save's culture on the using (main) thread.
void SetUpOnce() {
    ManagerState& s = S();
    // Kept apart from the initialized flag: RestartCollection clears only that one, so globals
    // outlive it, while ResetForNewWorld clears both.
    if (s.setUp) return;
    s.setUp = true;
    s.initialized = false;
    s.globals.clear();
    platform::CultureInfo::SetCurrent(PersistentTypeData::SaveCulture());
}

void RunInitialize() {
    ManagerState& s = S();
    // Another controller may become active below, so cached definition pointers must stop matching
    // before that.
    SaveController::DefinitionsChanged();
    if (!Held()) {
        s.active = platform::Resources::Load<SaveController>(SaveManager::DefinitionsPath);
        if (!s.active) {
            Log::Error("[SaveManager] The variable definitions \"" + std::string(SaveManager::DefinitionsPath) +
                       "\" could not be loaded; the game runs without persistent variables.");
            // An empty controller keeps callers free of null checks: each definition lookup on it
            // finds nothing, and stored records still load and are written back.
            s.empty = std::make_unique<SaveController>();
        }
    }
    // The indexes must exist before Deserialize, which looks definitions up by GUID to check the
    // stored texts.
    Held()->RebuildIndexes();
    s.initialized = true;  // before the load, so calls made during it do not start it again
    SaveManager::Deserialize();
}

// The active definitions, initializing on first use.
SaveController& Ready() {
    SaveManager::Initialize();
    return *Held();
}

// Leaves out, with a log line each, the records of defined variables whose text does not read as the
// variable's type (a wallet of "abc"), so no read of a stored value fails; records of variables the
// definitions do not know are kept as they are. Answers how many were left out.
size_t DropMisfits(const SaveController& c, std::vector<UserVariableBase>& records) {
    size_t dropped = 0;
    std::erase_if(records, [&](const UserVariableBase& r) {
        // A record without a text has nothing to check and stays, just like one whose variable is
        // unknown.
        const VariableBase* v = r.value ? c.GetVariable(r.IdVariable()) : nullptr;
        if (!v || PersistentTypeData::TextFitsTag(*r.value, v->IdType())) return false;
        ++dropped;
        Log::Warning("[SaveManager] The stored value \"" + *r.value + "\" of \"" + v->FullPath() + "\" does not read as " +
                     PersistentTypeData::Name(v->IdType()) + "; it was skipped and the variable reads its default.");
        return true;
    });
    return dropped;
}

}  // namespace

// ---- life cycle ----

bool SaveManager::Initialized() { return S().initialized; }

void SaveManager::Initialize() {
    SetUpOnce();
    ManagerState& s = S();
    // Deserialize comes back here through Ready during the load; the flag already set ends that
    // call and prevents endless recursion.
    if (s.initialized && Held()) return;
    if (s.initialized) {
        Log::Warning("[SaveManager] The variable definitions were unloaded; they are loaded again with the stored save.");
        s.initialized = false;
    }
    RunInitialize();
}

void SaveManager::RestartCollection() {
    Initialize();
    ManagerState& s = S();
    // Dropping both makes Held null, so RunInitialize asks for the asset again, even when it was
    // missing last time.
    s.active.Reset();
    s.empty.reset();
    s.initialized = false;
    RunInitialize();
}

void SaveManager::Serialize() {
    SaveController& c = Ready();
    Preferences::SetString(CollectionKey, SaveText::Write(c.UserValuesCollection));
    // Clears the changed flag only after the text is handed over: if writing throws, the change
    // still counts as unsaved. Preferences reach the disk separately, through the timer's handler
    // or an explicit save.
    SaveController::StopSaveTimer();
}

void SaveManager::Deserialize() {
    SaveController& c = Ready();
    ManagerState& s = S();
    // Clearing first means an unreadable text leaves an empty save, not the values of the previous
    // load.
    c.ClearUserValues();
    s.loadedText.clear();
    s.loadedKeptAside = false;
    if (Preferences::HasKey(CollectionKey)) {
        // A "CollectionN" of another kind reads as no text: Preferences logs it and keeps it aside.
        const std::string text = Preferences::GetString(CollectionKey);
        s.loadedText = text;
        std::string error;
        size_t skipped = 0;
        auto records = SaveText::Read(text, &error, true, &skipped);
        if (!records) {
            // The copy is made now because the next Serialize replaces the text under the main
            // key.
            const std::string aside = Preferences::KeepAside(UnreadableCollectionKey, text);
            s.loadedKeptAside = true;
            Log::Error("[SaveManager] The stored save \"CollectionN\" could not be read: " + platform::EscapedExcerpt(error, 200) +
                       ". It was kept under \"" + aside + "\" and the game starts with an empty save.");
            s.onSaveLost.Raise("it was kept under the stored preference \"" + aside + "\"");
        } else {
            // Both kinds of loss share one count: one record skipped by the reader plus a wallet
            // of "abc" gives 2, yet only one copy of the whole text is kept.
            skipped += DropMisfits(c, *records);
            if (skipped > 0) {
                const std::string aside = Preferences::KeepAside(UnreadableCollectionKey, text);
                s.loadedKeptAside = true;
                Log::Warning("[SaveManager] Some stored values could not be read; the stored save was kept as it was under \"" +
                             aside + "\".");
            }
            // Of several records with the same GUID the first is used; the later ones are passed
            // over while indexing.
            c.ReplaceUserValues(std::move(*records));
        }
    } else {
        // The stored preferences held a save that could not be read as a text: the whole game starts over.
        auto* file = dynamic_cast<platform::FilePreferenceStore*>(Preferences::Store().get());
        // With another kind of store the list is empty, so the key is never found and the file
        // pointer is not used below.
        const auto& skipped = file ? file->SkippedKeys() : std::vector<std::string>{};
        if (std::find(skipped.begin(), skipped.end(), CollectionKey) != skipped.end()) {
            Log::Error("[SaveManager] The game's save \"CollectionN\" could not be read from the stored preferences, so the "
                       "game's progress is lost and it starts over; the stored file was kept as \"" + file->SetAsidePath() + "\".");
            s.onSaveLost.Raise("the stored preferences were kept as \"" + file->SetAsidePath() + "\"");
        }
        Serialize();  // a first run leaves "[]"
    }
    // Runs before the event, so handlers see the values as it leaves them.
    OldSave();
    s.onDeserializeSave.Raise();
}

std::optional<std::string> SaveManager::KeepLoadedSaveAside() {
    Initialize();
    ManagerState& s = S();
    // Nothing is returned when the last load found no text or its copy exists already, so a second
    // call does not make another.
    if (s.loadedKeptAside || s.loadedText.empty()) return std::nullopt;
    s.loadedKeptAside = true;
    return Preferences::KeepAside(UnreadableCollectionKey, s.loadedText);
}

std::string SaveManager::MakeBackup() {
    Initialize();
    // This is the text in Preferences, not the values in memory: a change still waiting for the
    // debounce is not in it until Serialize runs.
    return Preferences::GetString(CollectionKey);
}

bool SaveManager::RestoreBackup(std::string_view json) {
    Initialize();
    Log::Error("Restore");
    std::string error;
    // The parse serves only as a check and its records are discarded. A bad backup therefore
    // returns before Preferences or the values in memory are touched, and Deserialize reads the
    // accepted text again.
    if (!SaveText::Read(json, &error, false)) {
        Log::Error("[SaveManager] The backup could not be restored: " + error + ". The save was left as it was.");
        return false;
    }
    Preferences::SetString(CollectionKey, json);
    // Puts the restored text on disk before handlers hear of it.
    Preferences::Save();
    Deserialize();
    S().onSaveRestoreBackUp.Raise();
    return true;
}

SaveController* SaveManager::GetSaveFileDefinition() {
    Initialize();
    return platform::Resources::Load<SaveController>(DefinitionsPath);
}

SaveController* SaveManager::SaveScritableFile() { return &Ready(); }

bool SaveManager::CollectionPlayerPrefExist() {
    Initialize();
    // On a first run initializing has already written the empty save, so the key is found then
    // too.
    return Preferences::HasKey(CollectionKey);
}
std::string SaveManager::CollectionPlayerPref() {
    Initialize();
    return Preferences::GetString(CollectionKey);
}
void SaveManager::SetCollectionPlayerPref(std::string_view text) {
    Initialize();
    // Changes only the stored text; the values in memory stay until Deserialize, and a Serialize
    // before that overwrites it.
    Preferences::SetString(CollectionKey, text);
}
std::string SaveManager::OldSavePlayerPref() {
    Initialize();
    return Preferences::GetString(OldSaveKey);
}
void SaveManager::SetOldSavePlayerPref(std::string_view text) {
    Initialize();
    Preferences::SetString(OldSaveKey, text);
}
std::string SaveManager::OldSaveBackup() {
    Initialize();
    return Preferences::GetString(OldSaveBackupKey);
}
void SaveManager::SetOldSaveBackup(std::string_view text) {
    Initialize();
    Preferences::SetString(OldSaveBackupKey, text);
}

// The event accessors do not initialize, so a handler can be added before the first load and still
// hear it.
platform::Event<>& SaveManager::OnDeserializeSave() { return S().onDeserializeSave; }
platform::Event<>& SaveManager::OnSaveRestoreBackUp() { return S().onSaveRestoreBackUp; }
platform::Event<const std::string&>& SaveManager::OnSaveLost() { return S().onSaveLost; }

// ---- definitions ----

VariableBase* SaveManager::GetPersistentVariableBase(const Guid& id) { return Ready().GetVariable(id); }

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view collectionName, std::string_view variableName) {
    SaveController& c = Ready();
    Guid id = c.GetVariableID(collectionName, variableName);
    // An unknown collection or name comes back as the empty GUID, which is turned into null here.
    return id.IsEmpty() ? nullptr : c.GetVariable(id);
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view index) {
    // "Economy:Coins" is looked up by collection and name; a text without a colon is taken as GUID
    // text and must match the authored spelling exactly.
    if (index.find(':') != std::string_view::npos) {
        auto [collection, name] = SplitQualified(index);
        return GetPersistentVariableBase(collection, name);
    }
    return ExactVariable(index);
}

bool SaveManager::ExistCollection(std::string_view collectionName) { return Ready().Collections.CollectionExist(collectionName); }

Guid SaveManager::VariableID(std::string_view collectionName, std::string_view variableName) {
    return Ready().GetVariableID(collectionName, variableName);
}

VariableBase* SaveManager::ExactVariable(std::string_view idText) { return Ready().GetVariable(idText); }

std::pair<std::string_view, std::string_view> SaveManager::SplitQualified(std::string_view index) {
    size_t colon = index.find(':');
    std::string_view collection = index.substr(0, colon);
    std::string_view rest = colon == std::string_view::npos ? std::string_view() : index.substr(colon + 1);
    // Anything after a second colon is ignored: "Economy:Coins:old" gives "Economy" and "Coins".
    // Without a colon the whole text is the collection and the name is empty. Both views point
    // into the argument, so its text must outlive them.
    return {collection, rest.substr(0, rest.find(':'))};
}

VariableBase* VariableByAddress::Find(const std::string& address) {
    // The first use may load the definitions: the version is read after it.
    SaveManager::Initialize();
    const uint64_t version = SaveController::DefinitionsVersion();
    // Remembers one address only, and a null result counts as an answer, so repeated misses cost
    // no new lookup.
    if (_version == version && _address == address) return _found;
    _found = SaveManager::GetPersistentVariableBase(address);
    _address = address;
    // Read again because the lookup itself can reload the definitions and raise the version.
    _version = SaveController::DefinitionsVersion();
    return _found;
}

VariableBase* VariablesOfCollection::Find(const std::string& name) {
    SaveManager::Initialize();
    if (const uint64_t version = SaveController::DefinitionsVersion(); version != _version) {
        // Pointers found under an older version may refer to a destroyed controller, so all of
        // them go at once.
        _found.clear();
        _version = version;
    }
    if (auto it = _found.find(name); it != _found.end()) return it->second;
    VariableBase* v = SaveManager::GetPersistentVariableBase(_collection, name);
    // A lookup that changed the definitions is not kept for them.
    if (SaveController::DefinitionsVersion() == _version) _found.emplace(name, v);
    return v;
}

void SaveManager::LogUndefined(std::string_view idText) { Log::Error("ERROR: " + std::string(idText) + " Dont exist"); }

// ---- global variables ----

void SaveManager::SetGlobalAny(const std::string& name, std::any value, std::function<std::string(const std::any&)> text) {
    Initialize();
    // Setting an existing name replaces value and text function together, so a global may change
    // its type.
    S().globals.insert_or_assign(name, GlobalEntry{std::move(value), std::move(text)});
}

const std::any* SaveManager::FindGlobal(const std::string& name) {
    Initialize();
    auto it = S().globals.find(name);
    // Points into the map entry: setting other names leaves it valid, setting the same name
    // changes what it points to, and clearing the globals ends it.
    return it == S().globals.end() ? nullptr : &it->second.value;
}

std::optional<std::string> SaveManager::GetStringGlobalVar(const std::string& name) {
    Initialize();
    auto it = S().globals.find(name);
    if (it == S().globals.end()) return std::nullopt;
    // Uses the function stored with this value, so the caller need not know the type.
    return it->second.text(it->second.value);
}

const std::type_info* SaveManager::GetGlobalType(const std::string& name) {
    const std::any* a = FindGlobal(name);
    return a ? &a->type() : nullptr;
}

bool SaveManager::ExistVar(const std::string& name) { return FindGlobal(name) != nullptr; }

// ---- worlds ----

void SaveManager::ResetForNewWorld() {
    // Comes first so that a write already posted for the old world is cancelled before the state
    // it would use is torn down.
    SaveController::ResetSaveTimer();
    SaveController::DefinitionsChanged();
    ManagerState& s = S();
    // Makes the next use run the whole set-up again, including the culture of the thread.
    s.setUp = false;
    s.initialized = false;
    s.active.Reset();
    s.empty.reset();
    s.globals.clear();
    s.loadedText.clear();
    s.loadedKeptAside = false;
    s.onDeserializeSave.Clear();
    s.onSaveRestoreBackUp.Clear();
    s.onSaveLost.Clear();
}

}  // namespace Brackenfold::VuvodFramework
