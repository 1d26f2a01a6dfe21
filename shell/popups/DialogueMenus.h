#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Port.h"

namespace Brackenfold::CentrilizedManager {

// The dialogue layer's menu dialogs, under which the back key does nothing while any is active. The
// narrative's install fills their lookup; without it there are none.
class DialogueMenus {
public:
    using FindFn = std::vector<platform::Behaviour*> (*)();
    // Every menu dialog of the loaded scenes, active or not.
    static std::vector<platform::Behaviour*> FindAll() {
        auto* find = _find.Use();
        return find ? (*find)() : std::vector<platform::Behaviour*>{};
    }
    static void Install(FindFn find) { _find.Fill(find); }

private:
    static inline platform::Port<FindFn> _find{"DialogueMenus", "narrative", "there are no dialogue menus"};
};

}  // namespace Brackenfold::CentrilizedManager
