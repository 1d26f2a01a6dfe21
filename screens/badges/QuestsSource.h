#pragma once
#include <vector>

#include "platform/engine/Port.h"

namespace Fennmoor::Nookhaven::View {

class IQuest;

// What the quest badges need of the quests controller, which the progression's install fills: whether it
// exists and has loaded its quests, and all its daily quests and achievements. Until it is filled the
// quests button's dot waits and stays off.
struct QuestsSource {
    struct Functions {
        bool (*isAvailable)();
        bool (*isInitialized)();
        std::vector<IQuest*> (*allQuests)();
        bool operator==(const Functions&) const = default;
    };
    static void Install(Functions functions) { _installed.Fill(functions); }
    static bool IsAvailable() {
        auto* f = _installed.Use();
        return f && f->isAvailable && f->isAvailable();
    }
    static bool IsInitialized() {
        auto* f = _installed.Use();
        return f && f->isInitialized && f->isInitialized();
    }
    static std::vector<IQuest*> AllQuests() {
        auto* f = _installed.Use();
        return f && f->allQuests ? f->allQuests() : std::vector<IQuest*>{};
    }

private:
    static inline platform::Port<Functions> _installed{"QuestsSource", "progression", "the quests button's dot waits and stays off"};
};

}  // namespace Fennmoor::Nookhaven::View
