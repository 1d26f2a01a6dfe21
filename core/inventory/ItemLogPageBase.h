#pragma once
#include "platform/engine/Component.h"
#include "platform/system/Event.h"

namespace Brackenfold::Inventory::UI {

// One page of a paged item log: its page number, which wraps around in both directions.
class ItemLogPageBase : public platform::Behaviour {
public:
    // Raised with the page number when this page becomes the main page.
    platform::Event<int> OnPageChanged;

    int CurrentPage() const { return _CurrentPage; }
    // Above PageLimit() stores 0, below 0 stores PageLimit(), anything else as it is.
    void SetCurrentPage(int value) {
        const int limit = PageLimit();
        if (value > limit) _CurrentPage = 0;
        else if (value < 0) _CurrentPage = limit;
        else _CurrentPage = value;
    }

    // The last page number.
    virtual int PageLimit() = 0;
    virtual int TotalSlots() = 0;
    virtual int TotalItems() = 0;

protected:
    int _CurrentPage = 0;
};

}  // namespace Brackenfold::Inventory::UI
