/*
 * Keeps the score of one stay: Begin resets it, Hit and Timer change it, and End closes it. Hit
 * and Timer never remove the visitor themselves. Hit answers through its return value and Timer
 * through the autoRepel callback, and only End clears present.
 */
#include "hotel/special/SpecialVisit.h"

#include "economy/characters/SpecialGuestData.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Time.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/PoolManager.h"

namespace Wadewell {

using Fennmoor::Nookhaven::SpecialGuestData;

void SpecialVisit::Begin() {
    timeExceeded = false;
    startingTime = platform::Time::realtimeSinceStartup();
    hits = 0;
    present = true;
}

float SpecialVisit::Health(const SpecialGuestData* data) const {
    // With a limit of 4, one hit gives 0.75 and four give 0; the early return keeps a zero limit
    // out of the division.
    const int limit = data ? data->HitsToLeave() : 0;
    if (limit <= 0) return 1;
    return 1.0f - static_cast<float>(hits) / static_cast<float>(limit);
}

bool SpecialVisit::Hit(const SpecialGuestData* data) {
    hits += 1;
    return data && data->RepelWhenHitsLimitExceeded() && hits >= data->HitsToLeave();
}

platform::Routine SpecialVisit::Timer(std::function<SpecialGuestData*()> data, std::function<void()> autoRepel) {
    const SpecialGuestData* first = data();
    // Without data the duration is 0, so the loop is skipped and the time counts as exceeded at
    // once.
    const float duration = first ? first->ActiveDuration() : 0;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
    timeExceeded = true;
    const SpecialGuestData* now = data();
    if (now && now->AutoRepel() && autoRepel) autoRepel();
}

bool SpecialVisit::End(platform::Vector3 at, const platform::GameObjectTemplate* puff) {
    // A repeated call stops here, so one stay spawns at most one puff.
    if (!present) return false;
    present = false;
    if (PoolManager::IsInstanceAvailable() && puff)
        PoolManager::Instance()->SpawnTemporalObject({at.x, at.y}, puff->Name(), puff, PuffSeconds);
    return true;
}

void SpecialVisit::PlayTapSound(const std::string& name) {
    if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByNameAndFolder("SFX", name);
}

}  // namespace Wadewell
