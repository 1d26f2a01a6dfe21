/*
 * Keeps named dates in memory and mirrors them in Preferences. A date takes two entries there: a
 * numbered position that holds the name, and the name itself, which holds the date's text. Reading
 * or updating a date loads the stored ones first if that hasn't happened yet, and an update writes
 * the whole list back. Setting up a new engine world empties the state, so the next use loads
 * again.
 */
#include "core/time/DateEvents.h"

#include <utility>
#include <vector>

#include "core/Install.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"

namespace Brackenfold::TimeManager {
namespace {

using platform::DateTime;
using platform::Preferences;

struct DatesState {
    std::vector<std::pair<std::string, DateTime>> dates;  // names in the order they were first added
    bool DataLoaded = false;
};
DatesState& State() {
    static DatesState s;
    return s;
}

std::string Position(size_t i) { return std::string(DateEvents::PositionKey) + std::to_string(i); }

// The pointer leads into the vector, so it must not be kept across an emplace_back or a reload.
DateTime* Find(std::string_view name) {
    for (auto& [n, date] : State().dates)
        if (n == name) return &date;
    return nullptr;
}

void EnsureLoaded() {
    if (!State().DataLoaded) DateEvents::LoadDateData();
}

}  // namespace

// A fresh engine world has fresh preferences: read them again.
void InstallDateEvents() {
    platform::Engine::RegisterWorldSetup("DateEvents", [](platform::Engine&) { State() = DatesState{}; });
}

// An unknown name gives DateTime::MinValue, which a caller can't tell from a stored date of that
// value.
DateTime DateEvents::GetDate(std::string_view Key) {
    EnsureLoaded();
    const DateTime* date = Find(Key);
    return date ? *date : DateTime::MinValue();
}

void DateEvents::UpdateDatePair(std::string_view Key, DateTime dateString) {
    EnsureLoaded();
    if (DateTime* date = Find(Key)) *date = dateString;
    else State().dates.emplace_back(std::string(Key), dateString);
    SaveDates();
}

// A name already listed keeps its date and the result is still true; false means just that the
// text is not a date.
bool DateEvents::AddDatePair(std::string_view Key, std::string_view dateString) {
    std::optional<DateTime> date = StringToDate(dateString);
    if (!date) {
        platform::Log::Error("[DateEvents] The date of \"" + std::string(Key) + "\" is not a date: \"" +
                             std::string(dateString) + "\". It was not added.");
        return false;
    }
    if (!Find(Key)) State().dates.emplace_back(std::string(Key), *date);
    return true;
}

void DateEvents::LoadDateData() {
    State().dates.clear();
    // Positions are read from 0 up to the first gap, so they must be stored without holes.
    for (size_t i = 0; Preferences::HasKey(Position(i)); ++i) {
        const std::string name = Preferences::GetString(Position(i));
        if (!Preferences::HasKey(name)) continue;
        const std::string text = Preferences::GetString(name);
        std::optional<DateTime> date = StringToDate(text);
        if (!date) {
            platform::Log::Error("[DateEvents] The stored date of \"" + name + "\" is not a date: \"" + text +
                                 "\". The name was skipped and its stored text kept.");
            continue;
        }
        if (!Find(name)) State().dates.emplace_back(name, *date);
    }
    State().DataLoaded = true;
}

void DateEvents::SaveDates() {
    const auto& dates = State().dates;
    // Dates are renumbered from 0. If the second of three stored names was skipped at load, the
    // third moves to position 1 and position 2 is left over; its name is still listed, so the step
    // below removes the position but keeps the date.
    for (size_t i = 0; i < dates.size(); ++i) {
        Preferences::SetString(Position(i), dates[i].first);
        Preferences::SetString(dates[i].first, DateToString(dates[i].second));
    }
    // One stale position just past the end goes, with its name's date unless that name is still listed. A
    // text that never read as a date was skipped at load, not written here: it stays where it is.
    const std::string stale = Position(dates.size());
    if (!Preferences::HasKey(stale)) return;
    const std::string staleName = Preferences::GetString(stale);
    Preferences::DeleteKey(stale);
    if (!Find(staleName) && StringToDate(Preferences::GetString(staleName))) Preferences::DeleteKey(staleName);
}

bool DateEvents::DataLoaded() { return State().DataLoaded; }

std::string DateEvents::DateToString(DateTime iDate) { return iDate.ToString(); }

std::optional<DateTime> DateEvents::StringToDate(std::string_view iDate) { return DateTime::TryParse(iDate); }

}  // namespace Brackenfold::TimeManager
