/*
 * Keeps a list of named dates in memory and mirrors it to the preferences. The first read or
 * update loads the list, and each update then rewrites it in full. The list and its loaded flag
 * share one static state, which a new engine world resets so that the next access loads again.
 */
#include "core/util/DatesManager.h"

#include <optional>
#include <vector>

#include "core/Install.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"

namespace ZQV_Framework {
namespace {

using platform::DateTime;
using platform::Preferences;

struct Entry {
    std::string name;
    // Empty when the stored text could not be read: the entry keeps its place and its stored text.
    std::optional<DateTime> date;
};

struct DatesState {
    std::vector<Entry> dates;  // in the order they were added
    bool dataLoaded = false;
};

DatesState& Dates() {
    static DatesState state;
    return state;
}

std::string IndexKey(size_t i) { return std::string(DatesManager::DateKey) + std::to_string(i); }

// The pointer is valid only until the list grows or is cleared.
Entry* Find(std::string_view name) {
    for (Entry& e : Dates().dates)
        if (e.name == name) return &e;
    return nullptr;
}

void EnsureLoaded() {
    if (!Dates().dataLoaded) DatesManager::LoadData();
}

}  // namespace

// A fresh engine world has fresh preferences: read them again.
void InstallDatesManager() {
    platform::Engine::RegisterWorldSetup("DatesManager", [](platform::Engine&) { Dates() = DatesState{}; });
}

void DatesManager::UpdateDate(std::string_view key, DateTime date) {
    // SaveData numbers the index entries from 0, so saving before loading would overwrite the
    // stored names.
    EnsureLoaded();
    if (Entry* e = Find(key)) e->date = date;
    else Dates().dates.push_back({std::string(key), date});
    SaveData();
}

DateTime DatesManager::GetDate(std::string_view key) {
    EnsureLoaded();
    const Entry* e = Find(key);
    return e && e->date ? *e->date : DateTime::MinValue();
}

void DatesManager::LoadData() {
    DatesState& s = Dates();
    s.dates.clear();
    // No count is stored; the first missing number ends the index.
    for (size_t i = 0;; ++i) {
        std::string k = IndexKey(i);
        if (!Preferences::HasKey(k)) break;
        std::string name = Preferences::GetString(k);
        // Find searches the list being filled, so the first of two equal names wins.
        if (!Preferences::HasKey(name) || Find(name)) continue;
        std::string text = Preferences::GetString(name);
        std::optional<DateTime> date = DateTime::TryParse(text);
        if (!date)
            platform::Log::Error("[DatesManager] The stored date of \"" + name + "\" could not be read: \"" + text +
                                 "\". It is kept as it is.");
        s.dates.push_back({std::move(name), date});
    }
    s.dataLoaded = true;
}

void DatesManager::SaveData() {
    const auto& dates = Dates().dates;
    for (size_t i = 0; i < dates.size(); ++i) {
        Preferences::SetString(IndexKey(i), dates[i].name);
        if (dates[i].date) Preferences::SetString(dates[i].name, dates[i].date->ToString());
    }
    // Loading stops at the first gap, so deleting this one key cuts off older entries behind it:
    // with three dates key 3 goes, and a left-over key 4 is not reached.
    if (std::string next = IndexKey(dates.size()); Preferences::HasKey(next)) Preferences::DeleteKey(next);
}

bool DatesManager::DataLoaded() { return Dates().dataLoaded; }

}  // namespace ZQV_Framework
