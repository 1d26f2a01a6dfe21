/*
 * Shows the device clock beside the game clock on every update and lets the user shift the game
 * clock by whole days and hours. A press on the overwrite button sends both field texts through
 * OffsetOf, and an offset it accepts goes to NTimeManager, which holds the shift, so the next
 * Update shows the moved time. Reset and the first Start both write a zero offset. The widget
 * references may be unset, so each is tested before use.
 */
#include "qa/menu/TimeCheatsUISection.h"

#include "core/time/CastleTime.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/NumberFormat.h"

namespace VuvodFramework::Cheats {

using Brackenfold::TimeManager::CastleTime;
using Brackenfold::TimeManager::NTimeManager;
using platform::DateTime;
using platform::TimeSpan;

NH_REGISTER_COMPONENT(TimeCheatsUISection);

namespace {
// An empty field counts as 0, so one of the two may be left blank; two blank fields give a zero
// offset.
std::optional<int32_t> WholeOrEmpty(const std::string& text) { return text.empty() ? std::optional<int32_t>(0) : platform::TryParseInt(text); }
std::string Shown(DateTime t) { return t.ToString(TimeCheatsUISection::TimeFormat, platform::CultureInfo::Invariant()); }
}  // namespace

void TimeCheatsUISection::Awake() {
    CheatsUISection::Awake();
    if (overwriteTimeButton) Listen(overwriteTimeButton->onClick(), [this] { OnOverwriteHoursButtonClick(); });
    if (resetTimeButton) Listen(resetTimeButton->onClick(), [this] { OnResetTimeButtonClick(); });
    if (reloadSceneButton) Listen(reloadSceneButton->onClick(), [this] { OnReloadSceneButtonClick(); });
}

void TimeCheatsUISection::Start() { NTimeManager::OverwriteCurrentTime(TimeSpan()); }

void TimeCheatsUISection::Update() {
    if (currentTimeText) currentTimeText->SetText("Current: " + Shown(CastleTime::Now()));
    if (overwrittenTimeText) overwrittenTimeText->SetText("Overwritten: " + Shown(NTimeManager::CurrentTime()));
}

std::optional<TimeSpan> TimeCheatsUISection::OffsetOf(const std::string& days, const std::string& hours) {
    const std::optional<int32_t> d = WholeOrEmpty(days), h = WholeOrEmpty(hours);
    if (!d || !h) return std::nullopt;
    // In 128 bits: a 32-bit count of days does not fit 64-bit ticks.
    const __int128 offset = static_cast<__int128>(*d) * TimeSpan::TicksPerDay + static_cast<__int128>(*h) * TimeSpan::TicksPerHour;
    // The clock the offset moves: a restored snapshot's time while there is one, else the device's.
    const DateTime snapshot = NTimeManager::SnapShotTime();
    const DateTime base = snapshot != DateTime::MinValue() ? snapshot : CastleTime::Now();
    const __int128 moved = base.Ticks() + offset;
    // With a base in 2024, about 739,000 days into the calendar, -800000 days gives a negative
    // tick count and is refused. Passing this check also bounds the offset by MaxTicks in either
    // direction, which makes the narrowing to int64_t below lossless.
    if (moved < 0 || moved > DateTime::MaxTicks) return std::nullopt;
    return TimeSpan(static_cast<int64_t>(offset));
}

void TimeCheatsUISection::OnOverwriteHoursButtonClick() {
    const auto offset = OffsetOf(daysInputField ? daysInputField->text() : std::string(), hoursInputField ? hoursInputField->text() : std::string());
    // A refused offset returns before ReportResult, so the earlier result text stays on screen.
    if (!offset) return;
    NTimeManager::OverwriteCurrentTime(*offset);
    ReportResult("Time Overwritten");
}

void TimeCheatsUISection::OnResetTimeButtonClick() {
    NTimeManager::OverwriteCurrentTime(TimeSpan());
    ReportResult("Time Reset");
}

void TimeCheatsUISection::OnReloadSceneButtonClick() { ReportResult("Scene Reloaded"); }

void TimeCheatsUISection::Deserialize(platform::SceneReader& reader) {
    CheatsUISection::Deserialize(reader);
    reader.ReadRef("currentTimeText", currentTimeText);
    reader.ReadRef("overwrittenTimeText", overwrittenTimeText);
    reader.ReadRef("daysInputField", daysInputField);
    reader.ReadRef("hoursInputField", hoursInputField);
    reader.ReadRef("overwriteTimeButton", overwriteTimeButton);
    reader.ReadRef("resetTimeButton", resetTimeButton);
    reader.ReadRef("reloadSceneButton", reloadSceneButton);
}

}  // namespace VuvodFramework::Cheats
