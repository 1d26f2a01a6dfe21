#include "core/save/SaveController.h"

#include <atomic>
#include <mutex>

#include "core/save/SaveManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "platform/engine/Preferences.h"
#include "platform/system/SystemTimer.h"

namespace Brackenfold::VuvodFramework {

using platform::Guid;

namespace {

// The process-wide changed flag and debounce timer. The timer is made on the first write, so it runs on the
// scheduler of the world that writes.
struct DebounceState {
    std::mutex mutex;
    std::unique_ptr<platform::SystemTimer> timer;
    // Started by the first unsaved change and not pushed back by later ones.
    std::unique_ptr<platform::SystemTimer> longest;
    std::atomic<bool> dirty{false};
    std::atomic<uint64_t> epoch{0};
};
DebounceState& Debounce() {
    static DebounceState state;
    return state;
}

// An enumeration by value or by name; the fallback for anything else.
template <typename E>
E ReadEnum(const platform::AssetReader& item, std::string_view key, E fallback, std::optional<E> (*byName)(std::string_view)) {
    const platform::AssetReader quiet = item.Quietly();
    int32_t value = 0;
    std::string name;
    if (item.Kind(key) == platform::FieldKind::Number && quiet.Read(key, value)) return static_cast<E>(value);
    if (byName && quiet.Read(key, name))
        if (auto e = byName(name)) return *e;
    return fallback;
}

std::optional<VarOwner> OwnerByName(std::string_view name) {
    static constexpr std::pair<VarOwner, std::string_view> names[] = {
        {VarOwner::System, "System"},       {VarOwner::SaveManagerGUI, "SaveManagerGUI"}, {VarOwner::SaveManagerCode, "SaveManagerCode"},
        {VarOwner::InventoryManager, "InventoryManager"}, {VarOwner::Tutorial, "Tutorial"}, {VarOwner::ActivitySystem, "ActivitySystem"},
        {VarOwner::FennmoorData, "FennmoorData"},
    };
    for (auto& [o, n] : names)
        if (n == name) return o;
    return std::nullopt;
}

}  // namespace

void SaveController::Read(const platform::AssetReader& r) {
    DefinitionsChanged();
    initialDate = 0;
    r.Read("initialDate", initialDate);
    Variables.clear();
    r.ForEachRecord("Variables", [this](const platform::AssetReader& item) {
        if (!item.IsRecord()) return;
        auto v = std::make_unique<VariableBase>();
        item.Read("idVariable", v->idVariable);
        item.Read("nameVariable", v->nameVariable);
        item.Read("description", v->description);
        item.Read("nameCollection", v->nameCollection);
        v->owner = ReadEnum<VarOwner>(item, "owner", VarOwner::System, &OwnerByName);
        v->idType = ReadEnum<TypeData>(item, "idType", TypeData::Int, &PersistentTypeData::FromName);
        item.Read("defaultValue", v->defaultValue);
        if (!Guid::TryParse(v->idVariable)) {
            platform::Log::Error("[SaveManager] The variable definition \"" + v->FullPath() + "\" has no valid GUID (\"" +
                                 v->idVariable + "\"); it was left out.");
            return;
        }
        Variables.push_back(std::move(v));
    });
    // The collections: {"Collections": {"Collections": [...]}}, or the list itself.
    Collections.Collections.clear();
    auto readCollections = [this](const platform::AssetReader& owner) {
        owner.ForEachRecord("Collections", [this](const platform::AssetReader& item) {
            if (!item.IsRecord()) return;
            std::string name, description;
            item.Read("nameCollection", name);
            item.Read("description", description);
            Collections.Collections.emplace_back(std::move(name), std::move(description));
        });
    };
    if (r.Kind("Collections") == platform::FieldKind::Record) r.ReadRecord("Collections", readCollections);
    else readCollections(r);
}

void SaveController::RebuildIndexes() {
    DefinitionsChanged();
    Collections.CollectionsNames.clear();
    VariablesId.clear();
    VariablesStringId.clear();
    for (size_t i = 0; i < Collections.Collections.size(); ++i)
        if (!Collections.ReindexColection(&Collections.Collections[i], static_cast<int>(i)))
            platform::Log::Error("[SaveManager] Two collections are named \"" + Collections.Collections[i].nameCollection +
                                 "\"; the first one is used.");
    for (size_t i = 0; i < Variables.size(); ++i) {
        VariableBase& v = *Variables[i];
        const Guid& id = v.IdVariable();
        VariablesId.try_emplace(id, i);
        VariablesStringId.try_emplace(v.idVariable, i);
        if (Collection* c = Collections.GetCollection(v.nameCollection); c && !c->ContainVariable(id)) c->AddVarID(v);
    }
}

void SaveController::ClearUserValues() {
    ++s_valuesVersion;
    UserValuesCollection.clear();
    UserValuesCollectionID.clear();
}

void SaveController::ReplaceUserValues(std::vector<UserVariableBase> records) {
    ClearUserValues();
    UserValuesCollection.reserve(records.size());
    for (UserVariableBase& r : records) {
        auto id = Guid::TryParse(r.idVariable);
        if (!id || !UserValuesCollectionID.try_emplace(*id, UserValuesCollection.size()).second) continue;
        UserValuesCollection.push_back(std::move(r));
    }
}

void SaveController::SetVariableValue(const Guid& id, std::optional<std::string> text) {
    auto it = UserValuesCollectionID.find(id);
    // The same text again changes nothing: no write is due for it, and the debounce is not pushed back.
    if (it != UserValuesCollectionID.end() && UserValuesCollection[it->second].value == text) return;
    Debounce().dirty = true;
    ++s_valuesVersion;
    if (it != UserValuesCollectionID.end()) {
        UserValuesCollection[it->second].value = std::move(text);
    } else {
        UserValuesCollection.emplace_back(id.ToString(), std::move(text));
        UserValuesCollectionID[id] = UserValuesCollection.size() - 1;
    }
    RestartSaveTimer();
}

std::optional<std::string> SaveController::GetVariableValue(const Guid& id) const {
    if (const std::string* text = StoredText(id)) return *text;
    return std::nullopt;
}

const std::string* SaveController::StoredText(const Guid& id) const {
    auto it = UserValuesCollectionID.find(id);
    if (it == UserValuesCollectionID.end()) return nullptr;
    const std::optional<std::string>& text = UserValuesCollection[it->second].value;
    return text ? &*text : nullptr;
}

VariableBase* SaveController::GetVariable(const Guid& id) const {
    auto it = VariablesId.find(id);
    return it == VariablesId.end() ? nullptr : Variables[it->second].get();
}

VariableBase* SaveController::GetVariable(std::string_view idText) const {
    auto it = VariablesStringId.find(idText);
    return it == VariablesStringId.end() ? nullptr : Variables[it->second].get();
}

Guid SaveController::GetVariableID(std::string_view collectionName, std::string_view variableName) const {
    const Collection* c = Collections.GetCollection(collectionName);
    return c ? c->GetVariableID(variableName) : Guid();
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) const {
    std::vector<VariableBase*> out;
    for (const auto& v : Variables)
        if (v->owner == owner) out.push_back(v.get());
    return out;
}

std::vector<Guid> SaveController::VariablesIDFromOwner(VarOwner owner) const {
    std::vector<Guid> out;
    for (VariableBase* v : VariablesFromOwner(owner)) out.push_back(v->IdVariable());
    return out;
}

// ---- debounce ----

bool SaveController::Dirty() { return Debounce().dirty; }

void SaveController::StopSaveTimer() {
    DebounceState& d = Debounce();
    d.dirty = false;
    std::lock_guard lock(d.mutex);
    if (d.timer) d.timer->Stop();
    if (d.longest) d.longest->Stop();
}

bool SaveController::SaveTimerPending() {
    DebounceState& d = Debounce();
    std::lock_guard lock(d.mutex);
    return (d.timer && d.timer->Enabled()) || (d.longest && d.longest->Enabled());
}

void SaveController::RestartSaveTimer() {
    DebounceState& d = Debounce();
    std::lock_guard lock(d.mutex);
    auto make = [](int32_t ms) {
        auto timer = std::make_unique<platform::SystemTimer>(ms);
        timer->SetAutoReset(false);
        timer->SetElapsed(&SaveController::OnTimedEvent);
        return timer;
    };
    if (!d.timer) d.timer = make(saveVarTimer);
    if (!d.longest) d.longest = make(saveLongestWait);
    d.timer->Restart();
    // A steady stream of changes keeps pushing the debounce back; the longest wait still writes it.
    if (!d.longest->Enabled()) d.longest->Start();
}

void SaveController::OnTimedEvent() {
    // Runs on the timer's worker thread: the save is only read and written on the main thread, so a write
    // never overlaps a change of the stored values or a restore.
    try {
        const uint64_t epoch = Debounce().epoch;
        // The debounce ends with the stored preferences on disk, so a kill after it loses nothing; a save
        // whose text came out as stored (values changed and changed back) is not written again.
        platform::MainThread::Post([epoch] {
            if (Debounce().epoch != epoch) return;
            SaveManager::Serialize();
            platform::Preferences::SaveIfChanged();
        });
    } catch (...) {
        // Nothing may escape onto the timer thread; the changed flag stays set for the next write.
    }
}

void SaveController::ResetSaveTimer() {
    DebounceState& d = Debounce();
    std::unique_ptr<platform::SystemTimer> old, oldLongest;
    {
        std::lock_guard lock(d.mutex);
        old = std::move(d.timer);
        oldLongest = std::move(d.longest);
        d.dirty = false;
        ++d.epoch;
    }
    old.reset();  // stops it and waits for a callback running elsewhere
    oldLongest.reset();
}

NH_REGISTER_ASSET(SaveController);

}  // namespace Brackenfold::VuvodFramework
