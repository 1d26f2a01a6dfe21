#pragma once
#include "platform/engine/Component.h"

namespace Brackenfold::Inventory::UI {

// One slot of a paged item log; a game derives it to show one of its items.
class ItemLogCore : public platform::Behaviour {
public:
    // Shows item startIndex + i in this slot.
    virtual void Configure(int i, int startIndex) = 0;
    // Shows the slot empty.
    virtual void DisableSlot() = 0;
};

}  // namespace Brackenfold::Inventory::UI
