#pragma once
#include <functional>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"

namespace platform {
class GameObjectTemplate;
}
namespace Fennmoor::Nookhaven {
class SpecialGuestData;
}

namespace Wadewell {

// The tally of one special visitor's stay, kept by whoever carries the visitor (the visitor agent, the
// carried holder): its hits, whether its time ran out and whether it is still there, with the rules they
// share: the health, the hits limit, the timer of the stay, the tap sound and the leaving puff.
struct SpecialVisit {
    static constexpr float TintSeconds = 0.15f;
    static constexpr float PuffSeconds = 0.5f;

    int hits = 0;
    bool timeExceeded = false;
    bool present = false;     // between Begin and End
    float startingTime = 0;   // real seconds since start-up at Begin

    // A new stay: no hits, time not exceeded, present.
    void Begin();
    // 1 - hits / the data's hits to leave (1 without data or with no hits needed).
    float Health(const Fennmoor::Nookhaven::SpecialGuestData* data) const;
    // One more hit; true when it drives the visitor away (its data repels at the hits limit and it is reached).
    bool Hit(const Fennmoor::Nookhaven::SpecialGuestData* data);
    // Counts frame time up to the data's active duration, then marks the time exceeded and, when the data
    // repels by itself, calls autoRepel. `data` is asked again at the end (the visitor may have changed).
    platform::Routine Timer(std::function<Fennmoor::Nookhaven::SpecialGuestData*()> data, std::function<void()> autoRepel);
    // Ends the stay with the puff (a pooled temporary object, when the pool exists) at `at`; false when the
    // stay had already ended.
    bool End(platform::Vector3 at, const platform::GameObjectTemplate* puff);

    // The tap sound, from the "SFX" folder.
    static void PlayTapSound(const std::string& name);
};

}  // namespace Wadewell
