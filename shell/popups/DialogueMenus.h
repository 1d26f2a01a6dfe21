#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace Brackenfold::CentrilizedManager {

// The dialogue layer's menu dialogs, under which the back key does nothing while any is active. The
// narrative layer installs their lookup at start-up; without it there are none.
class DialogueMenus {
public:
    using FindFn = std::vector<platform::Behaviour*> (*)();
    // Every menu dialog of the loaded scenes, active or not.
    static std::vector<platform::Behaviour*> FindAll() { return _find ? _find() : std::vector<platform::Behaviour*>{}; }
    static void Install(FindFn find) { _find = find; }

private:
    static inline FindFn _find = nullptr;
};

}  // namespace Brackenfold::CentrilizedManager
