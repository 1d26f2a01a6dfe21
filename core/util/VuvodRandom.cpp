/*
 * Keeps each random block's seed, step count and regeneration date in the preferences and draws
 * from a generator built on that seed. The constructors reduce their arguments to a time span and
 * hand it to Initialize, which reports expiry, replaces an expired seed and then builds the
 * generator. Each draw passes through CountStep, which stores the new count before the sample is
 * taken. The saved state is read once, on first access through Data, and each setter writes the
 * whole record back.
 */
#include "core/util/VuvodRandom.h"

#include <stdexcept>

#include "core/save/PersistentTypeData.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/Preferences.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace Brackenfold {
using platform::DateTime;
using platform::TimeSpan;
using VuvodFramework::PersistentTypeData;

namespace {
std::map<std::string, std::shared_ptr<VuvodRandom::Block>>& Blocks() {
    static std::map<std::string, std::shared_ptr<VuvodRandom::Block>> blocks;
    return blocks;
}

// Dates are written and read in the save's culture: "yyyy-MM-dd HH:mm:ss.fffffff".
std::string DateText(const DateTime& date) { return PersistentTypeData::ToText(date); }
std::optional<DateTime> ParseDate(std::string_view text) { return PersistentTypeData::Parse<DateTime>(text); }

DateTime GameNow() { return TimeManager::NTimeManager::CurrentTime(); }

// An integer member that fits 32 bits, or nothing.
std::optional<int32_t> Int32Member(const platform::Json& object, std::string_view name) {
    const platform::Json* m = platform::FindMember(object, name);
    if (!m) return 0;  // a missing member keeps its default
    // A string, or a number with a fraction such as 1.5, is refused instead of converted.
    if (!m->is_number_integer()) return std::nullopt;
    const int64_t v = m->get<int64_t>();
    // 99999999999 is above 2147483647, so it gives nothing, and Load then treats the whole record
    // as corrupt.
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}
}  // namespace

// ---- saved state ----

void VuvodRandom::Block::SavedData::SetSeed(int32_t value) {
    seed = value;
    Save();
}
void VuvodRandom::Block::SavedData::SetLastStep(int32_t value) {
    lastStep = value;
    Save();
}
void VuvodRandom::Block::SavedData::SetLastRegenerationDate(std::string value) {
    lastRegenerationDate = std::move(value);
    Save();
}

std::string VuvodRandom::Block::SavedData::ToJson() const {
    platform::OrderedJson j;
    j["seed"] = seed;
    j["lastStep"] = lastStep;
    j["lastRegenerationDate"] = lastRegenerationDate;
    // -1 writes the text on one line without spaces. The replace handler swaps invalid UTF-8 for a
    // replacement character, where the default handler would throw.
    return j.dump(-1, ' ', false, decltype(j)::error_handler_t::replace);
}

void VuvodRandom::Block::SavedData::Save() const { platform::Preferences::SetString(Key(), ToJson()); }

VuvodRandom::Block::SavedData VuvodRandom::Block::SavedData::Defaults(std::string blockKey) {
    SavedData data;
    data.key = std::move(blockKey);
    // The smallest date marks a block that was never regenerated; LeftTimeForRegeneration treats
    // it as expired, so a new block gets a seed at once.
    data.lastRegenerationDate = DateText(DateTime::MinValue());
    return data;
}

VuvodRandom::Block::SavedData VuvodRandom::Block::SavedData::Load(std::string blockKey) {
    SavedData data = Defaults(std::move(blockKey));
    const std::string text = platform::Preferences::GetString(data.Key());
    if (text.empty()) return data;
    auto corrupt = [&](const std::string& reason) {
        platform::Log::Error("[VuvodRandom] The stored random block \"" + data.Key() + "\" is corrupt (" + reason +
                             "); it starts over with a new seed.");
        // Fresh defaults, so a seed already read before a bad date is not kept. Defaults takes the
        // bare key; passing Key() would add the prefix twice.
        return Defaults(data.key);
    };
    std::string error;
    auto json = platform::TryParseJson(text, &error);
    if (!json) return corrupt("not JSON: " + error);
    if (!json->is_object()) return corrupt("not a JSON object");
    auto seed = Int32Member(*json, "seed");
    auto lastStep = Int32Member(*json, "lastStep");
    if (!seed || !lastStep) return corrupt("a seed or step that is not a 32-bit integer");
    data.seed = *seed;
    data.lastStep = *lastStep;
    // A missing date is not an error: the smallest date stays, and the block regenerates.
    if (const platform::Json* date = platform::FindMember(*json, "lastRegenerationDate")) {
        if (!date->is_string() || !ParseDate(date->get<std::string>())) return corrupt("a regeneration date that does not read as a date");
        data.lastRegenerationDate = date->get<std::string>();
    }
    return data;
}

// ---- block ----

VuvodRandom::Block::Block(std::string key, TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
                          bool checkForRegenerationEveryStep)
    : _key(std::move(key)) {
    Initialize(timeBetweenRegeneration, regenerationDateReached, checkForRegenerationEveryStep);
}

VuvodRandom::Block::Block(std::string key, const std::function<TimeSpan(DateTime)>& onTimeBetweenRegeneration,
                          bool& regenerationDateReached, bool checkForRegenerationEveryStep)
    : _key(std::move(key)) {
    // The function sees the saved date before Initialize can replace it. Without a function the
    // span is zero, which makes the seed expire at once.
    const TimeSpan span = onTimeBetweenRegeneration ? onTimeBetweenRegeneration(LastRegenerationDate()) : TimeSpan::Zero();
    Initialize(span, regenerationDateReached, checkForRegenerationEveryStep);
}

VuvodRandom::Block::Block(std::string key, DateTime dateForRegeneration, bool& regenerationDateReached,
                          bool checkForRegenerationEveryStep)
    : _key(std::move(key)) {
    // Saved date plus this span gives the target date again: saved 12:00 and target 13:00 make one
    // hour, which at 12:30 leaves 30 minutes.
    Initialize(dateForRegeneration - LastRegenerationDate(), regenerationDateReached, checkForRegenerationEveryStep);
}

void VuvodRandom::Block::Initialize(TimeSpan timeBetweenRegeneration, bool& regenerationDateReached, bool checkForRegenerationEveryStep) {
    _timeBetweenRegeneration = timeBetweenRegeneration;
    _checkForRegenerationEveryStep = checkForRegenerationEveryStep;
    // Has to be read before CheckForRegeneration, which stamps the current time; after that a
    // nonzero span would no longer look expired.
    regenerationDateReached = LeftTimeForRegeneration() == TimeSpan::Zero();
    CheckForRegeneration();
    // Built last, so the generator starts from the new seed if one was just drawn. The stored step
    // count is not replayed here; SetSeedStep does that.
    _randomGenerator = SubtractiveGenerator(Seed());
}

VuvodRandom::Block::SavedData& VuvodRandom::Block::Data() {
    if (!_initialized) {
        _savedData = SavedData::Load(_key);
        _initialized = true;
    }
    return _savedData;
}

DateTime VuvodRandom::Block::LastRegenerationDate() {
    // The stored text was checked when it was loaded, and is written by this block only.
    return ParseDate(Data().LastRegenerationDate()).value_or(DateTime::MinValue());
}

void VuvodRandom::Block::SetLastRegenerationDate(DateTime value) { Data().SetLastRegenerationDate(DateText(value)); }

TimeSpan VuvodRandom::Block::LeftTimeForRegeneration() {
    const DateTime saved = LastRegenerationDate();
    if (saved == DateTime::MinValue()) return TimeSpan::Zero();
    const DateTime now = GameNow();
    if (saved > now) return TimeSpan::Zero();
    // Saved 12:10 with a span of one hour leaves 40 minutes at 12:30. Exactly at the end the
    // result is zero, which counts as expired.
    const TimeSpan left = saved + _timeBetweenRegeneration - now;
    return left >= TimeSpan::Zero() ? left : TimeSpan::Zero();
}

void VuvodRandom::Block::CheckForRegeneration() {
    if (LeftTimeForRegeneration() != TimeSpan::Zero()) return;
    // The first digit is 1 to 9 and eight more follow, so the seed lies between 100000000 and
    // 999999999 and fits 32 bits.
    int32_t seed = platform::Random::Range(1, 10);
    for (int digit = 0; digit < 8; ++digit) seed = seed * 10 + platform::Random::Range(0, 10);
    SetSeed(seed);
    // The count belongs to the seed, so it starts again with it.
    SetLastStep(0);
    SetLastRegenerationDate(GameNow());
}

void VuvodRandom::Block::CountStep() {
    // Added as unsigned, because a signed increment past 2147483647 would be undefined behaviour.
    SetLastStep(static_cast<int32_t>(static_cast<uint32_t>(LastStep()) + 1u));
    // Runs after the count is stored, so a regeneration here leaves the step at 0, not 1.
    if (_checkForRegenerationEveryStep) CheckForRegeneration();
}

int32_t VuvodRandom::Block::Next() {
    CountStep();
    return _randomGenerator.Sample();
}

int32_t VuvodRandom::Block::Next(int32_t maxValue) {
    CountStep();
    if (maxValue < 0)
        throw std::invalid_argument("[VuvodRandom] Next of block \"" + _key + "\" needs a maximum of 0 or more, not " +
                                    std::to_string(maxValue) + ".");
    return static_cast<int32_t>(_randomGenerator.NextDouble() * maxValue);
}

double VuvodRandom::Block::Value() {
    CountStep();
    return _randomGenerator.NextDouble();
}

int32_t VuvodRandom::Block::Range(int32_t min, int32_t max) {
    // Computed as unsigned so that the difference can't overflow a signed integer. If max is below
    // min, or the distance exceeds 2147483647, the span turns negative and Next throws: Range(3,
    // 2) gives -1.
    const auto span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
    return static_cast<int32_t>(static_cast<uint32_t>(min) + static_cast<uint32_t>(Next(span)));
}

void VuvodRandom::Block::SetSeedStep(int32_t step) {
    // The replayed draws count themselves up from 0, as in SetSeedStep(2), which draws twice. A
    // zero or negative step only rewinds to the seed.
    SetLastStep(0);
    _randomGenerator = SubtractiveGenerator(Seed());
    for (int32_t i = 0; i < step; ++i) Next();
}

// ---- registry ----

std::shared_ptr<VuvodRandom::Block> VuvodRandom::GetBlock(const std::string& key) {
    // Uses find because operator[] would insert a null block for an unknown key.
    auto it = Blocks().find(key);
    return it == Blocks().end() ? nullptr : it->second;
}

void VuvodRandom::SetBlock(std::shared_ptr<Block> block) {
    if (!block) return;
    // std::move is only a cast here; the pointer is moved by the assignment, after Key() has been
    // read.
    Blocks()[block->Key()] = std::move(block);
}

// Drops the registry's references only. Blocks held elsewhere live on, and the stored records
// stay.
void VuvodRandom::Reset() { Blocks().clear(); }

}  // namespace Brackenfold
