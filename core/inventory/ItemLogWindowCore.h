#pragma once
#include "core/inventory/ItemLogPageBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Brackenfold::Inventory::UI {

// The window of a paged item log: which page is the main one (-1 before any) and how many items it shows.
class ItemLogWindowCore : public platform::Behaviour {
public:
    int mainPage = -1;
    // The page that last became the main page.
    platform::Ref<ItemLogPageBase> currentPage;

    // The number of items to show.
    virtual int TotalOrderedItems() = 0;
};

}  // namespace Brackenfold::Inventory::UI
