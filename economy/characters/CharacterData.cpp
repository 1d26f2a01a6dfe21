/*
 * Keeps a character's level, progress, use and skill cycle in one JSON record and restores it at
 * start. Initialize reads the stored text, pushes its values into the use and upgrade holders and
 * only then subscribes to them; from there on their changes are copied into the record and written
 * by SaveState. The skill setters change the record directly and save the same way.
 * `_isInitialized` gates every write, so restoring cannot overwrite the stored text. The skill
 * shares are not stored but computed from the device clock and the current level's times.
 */
#include "economy/characters/CharacterData.h"
#include "platform/system/JsonGlue.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "economy/products/ProductRecordSave.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(CharacterData);

// ---- the saved record ----

CharacterData::SkillProgress CharacterData::SkillProgress::New() {
    // One clock reading serves both times, so they are equal. Starting from now makes a new
    // character's shares begin at 0; zero ticks would mean a finish some two thousand years ago.
    const int64_t now = platform::DeviceClock::UtcNow().Ticks();
    return {now, now, Nookhaven::SkillStatus::None};
}

std::string CharacterData::CharacterSaveData::ToJson() const {
    // ordered_json keeps the order of insertion, where plain json would sort the keys and change
    // the stored text.
    nlohmann::ordered_json skill;
    skill["LastTimeSkillStarted"] = SkillProgress.LastTimeSkillStarted;
    skill["LastTimeSkillFinished"] = SkillProgress.LastTimeSkillFinished;
    skill["CurrentStatus"] = static_cast<int32_t>(SkillProgress.CurrentStatus);
    nlohmann::ordered_json record;
    record["CurrentLevel"] = CurrentLevel;
    record["CurrentProgress"] = CurrentProgress;
    record["IsInUse"] = IsInUse;
    record["SkillProgress"] = std::move(skill);
    return record.dump();
}

namespace {
// A whole number member, saturated to T's range; absent or of another kind leaves `out`.
template <typename T>
void ReadWhole(const nlohmann::json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return;
    if (it->is_number_float()) {
        const double v = it->get<double>();
        // NaN fails both comparisons below and would reach the cast, which is undefined for it.
        if (std::isnan(v)) return;
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
        // For int64_t the maximum rounds up to 2^63 as a double, one more than T holds. Testing
        // with >= sends that value to the maximum instead of into an overflowing cast.
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
        out = v <= lo ? std::numeric_limits<T>::min() : v >= hi ? std::numeric_limits<T>::max() : static_cast<T>(v);
    } else if (it->is_number_unsigned()) {
        // The parser stores whole numbers without a minus sign as unsigned. Comparing before the
        // cast keeps them from wrapping: 3000000000 read into an int32_t gives 2147483647.
        const uint64_t v = it->get<uint64_t>();
        out = v > static_cast<uint64_t>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max() : static_cast<T>(v);
    } else {
        const int64_t v = it->get<int64_t>();
        out = v < static_cast<int64_t>(std::numeric_limits<T>::min())   ? std::numeric_limits<T>::min()
              : v > static_cast<int64_t>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max()
                                                                         : static_cast<T>(v);
    }
}
}  // namespace

std::optional<CharacterData::CharacterSaveData> CharacterData::CharacterSaveData::FromJson(const std::string& text) {
    const nlohmann::json parsed = platform::ParseJsonOrDiscarded(text);
    // Covers text that did not parse as well, since a discarded value is not an object. An empty
    // object passes and gives a new record.
    if (!parsed.is_object()) return std::nullopt;
    CharacterSaveData record;
    ReadWhole(parsed, "CurrentLevel", record.CurrentLevel);
    if (auto it = parsed.find("CurrentProgress"); it != parsed.end() && it->is_number())
        record.CurrentProgress = it->get<double>();
    if (auto it = parsed.find("IsInUse"); it != parsed.end() && it->is_boolean()) record.IsInUse = it->get<bool>();
    if (auto it = parsed.find("SkillProgress"); it != parsed.end() && it->is_object()) {
        ReadWhole(*it, "LastTimeSkillStarted", record.SkillProgress.LastTimeSkillStarted);
        ReadWhole(*it, "LastTimeSkillFinished", record.SkillProgress.LastTimeSkillFinished);
        // Read through a plain integer because numeric_limits has no real range for an enum. It
        // starts from the record's own status, which therefore stays when the member is absent.
        int32_t status = static_cast<int32_t>(record.SkillProgress.CurrentStatus);
        ReadWhole(*it, "CurrentStatus", status);
        record.SkillProgress.CurrentStatus = static_cast<Nookhaven::SkillStatus>(status);
    }
    return record;
}

// ---- start-up ----

void CharacterData::Initialize() {
    // Dropped at a second call, which rewires rather than subscribing twice.
    _following.DropAll();
    // Cleared so that a second call saves as little as the first while it restores; RephaseSkill
    // below uses setters that end in SaveState.
    _isInitialized = false;

    // 1-3: the stored record, or a new one (the holders keep their authored values).
    const std::string text = ProductRecordSave::Read(_unlockData);
    std::optional<CharacterSaveData> stored;
    // Empty text means that nothing was stored yet, which is no error; only text that is there but
    // unreadable is logged.
    if (!text.empty()) {
        stored = CharacterSaveData::FromJson(text);
        if (!stored)
            platform::Log::Error("[CharacterData] The stored record of " + _unlockData.SaveName() +
                                 " cannot be read; the character starts from a new record: " + text,
                                 Name());
    }
    if (stored) {
        _saveData = *stored;
        _useData.SetUsing(_saveData.IsInUse, true);
        _upgradeData.SetStoredLevel(_saveData.CurrentLevel, _unlockData.SaveName());
        // Read back because the holder clamps the level: with three levels a stored 2147483647
        // becomes 2.
        _saveData.CurrentLevel = _upgradeData.CurrentLevel();
        // Comes after the level, because progress is measured against the next level's target: in
        // a progression with targets 5 and 20, 7.5 is short of the next one at level 1 but past it
        // at level 0.
        _upgradeData.SetCurrentProgress(_saveData.CurrentProgress);
        // Needs the restored level, whose duration and cooldown it reads.
        if (_useData.IsInUse()) RephaseSkill();
    } else {
        // Takes its skill times from this moment rather than from when the asset was loaded, and
        // drops what an earlier call left.
        _saveData = CharacterSaveData{};
    }

    // 4: the use holder calls at once, which copies the present state into the record.
    _following.Add(_useData.SubscribeUseStateChanged([this](Data::UseData& use) {
        // Copied before the event is raised, so a listener that reads SaveData finds the new
        // state.
        _saveData.IsInUse = use.IsInUse();
        UseStateChanged.Raise(*this);
        SaveState();
    }));
    // 5
    auto copyUpgrade = [this](Data::UpgradeData& upgrade) {
        _saveData.CurrentLevel = upgrade.CurrentLevel();
        _saveData.CurrentProgress = upgrade.CurrentProgress();
        SaveState();
    };
    _following.Listen(_upgradeData.LevelUpdated, copyUpgrade);
    _following.Listen(_upgradeData.ProgressChanged, copyUpgrade);
    // 6
    _unlockData.SetOwner(this);
    _following.Listen(_unlockData.UnlockStateChanged, [this](Data::UnlockData&) { CharacterUnlocked.Raise(*this); });
    // 7: listeners set up each character they track from this one call.
    CharacterUnlocked.Raise(*this);
    // 8
    _isInitialized = true;
}

// After a restart a manager in use is cooling, partway through its cooldown: when the time since its last
// finish falls in a cooldown of the repeating cycle, that much of the cooldown has run; when it falls in a
// run of the skill, a random 10 to 70 percent of it.
void CharacterData::RephaseSkill() {
    const auto [duration, coolDown] = CurrentSkillTimes();
    // Also keeps c + d above 0 for the divisions below when neither time is set.
    if (!(duration > 0) && !(coolDown > 0)) return;  // a skill that is always on
    const double d = duration, c = coolDown;
    const platform::DateTime now = platform::DeviceClock::UtcNow();
    const double t = (now - LastTimeSkillFinished()).TotalSeconds();
    const double cycles = t / (c + d);
    // floor keeps the phase in 0 to 1 even when the clock was set back: -10 s in a 40 s cycle is
    // -0.25 cycles, phase 0.75.
    const double phase = cycles - std::floor(cycles);
    const double share = c / (c + d);
    // The cooldown comes first in the cycle because time is counted from a finish. With 30 s
    // cooldown and 10 s duration, 50 s is 1.25 cycles: 0.25 / 0.75 * 30 = 10 s have run. 75 s is
    // phase 0.875, in a run, so 3 to 21 s are drawn. Without a cooldown the share is 0 and the
    // division by it is never reached.
    const double elapsed = phase < share ? phase / share * c : static_cast<double>(platform::Random::Range(0.1f, 0.7f)) * c;
    // Set before the status, whose event listeners may ask for the cooldown share.
    SetLastTimeSkillFinished(now - platform::TimeSpan::FromSeconds(elapsed));
    SetSkillStatus(Nookhaven::SkillStatus::Cooling);
}

// ---- the skill cycle ----

std::pair<float, float> CharacterData::CurrentSkillTimes() {
    // The zeros send each caller into its branch for a missing time, so none divides by them.
    if (_upgradeData.ProgressionData().empty()) return {0.f, 0.f};
    const Data::UpgradeProgressionData* level = _upgradeData.GetCurrentLevelData();
    return {level->SkillData().Duration(), level->SkillData().CoolDown()};
}

void CharacterData::SetSkillStatus(Nookhaven::SkillStatus value) {
    _saveData.SkillProgress.CurrentStatus = value;
    SkillStatusChanged.Raise(*this);
    SaveState();
}

platform::DateTime CharacterData::LastTimeSkillStarted() const {
    return platform::DateTime(_saveData.SkillProgress.LastTimeSkillStarted);
}
void CharacterData::SetLastTimeSkillStarted(platform::DateTime utc) {
    _saveData.SkillProgress.LastTimeSkillStarted = utc.Ticks();
    SaveState();
}
platform::DateTime CharacterData::LastTimeSkillFinished() const {
    return platform::DateTime(_saveData.SkillProgress.LastTimeSkillFinished);
}
// Like the other skill setters it writes the whole record at once; setting a time and then the
// status makes two writes.
void CharacterData::SetLastTimeSkillFinished(platform::DateTime utc) {
    _saveData.SkillProgress.LastTimeSkillFinished = utc.Ticks();
    SaveState();
}

// Grows with time and is not capped: 60 s after a finish, a 30 s cooldown gives 2. Test for 1 or
// more, not for equality.
float CharacterData::SkillCooldownRemaining() {
    const float coolDown = CurrentSkillTimes().second;
    if (!(coolDown > 0)) return 1.f;  // no cooldown: it is always over
    return static_cast<float>((platform::DeviceClock::UtcNow() - LastTimeSkillFinished()).TotalSeconds() / coolDown);
}

float CharacterData::SkillExecutionRemainig() {
    const float duration = CurrentSkillTimes().first;
    if (!(duration > 0)) return 0.f;
    return static_cast<float>((platform::DeviceClock::UtcNow() - LastTimeSkillStarted()).TotalSeconds() / duration);
}

// ---- saving ----

void CharacterData::SaveState() {
    if (!_isInitialized) return;
    ProductRecordSave::Write(_unlockData, _saveData.ToJson(), "Save variable not found ", " ");
}

// Fills in authored content only; the player's stored values come on top in Initialize, which
// therefore has to run after loading.
void CharacterData::Read(const platform::AssetReader& r) {
    GameProduct::Read(r);
    r.Read("_collection", _collection);
    r.Read("_showAlwaysSkillScreen", _showAlwaysSkillScreen);
    platform::ReadSprite(r, "_happySprite", _happySprite);
    r.ReadAsset("_skillExecutor", _skillExecutor);
    r.ReadRecord("_upgradeData", [this](const platform::AssetReader& u) { _upgradeData.Read(u); });
    r.ReadRecord("_unlockData", [this](const platform::AssetReader& u) { _unlockData.Read(u); });
    r.ReadRecord("_useData", [this](const platform::AssetReader& u) { _useData.Read(u); });
}

}  // namespace Fennmoor::Nookhaven
