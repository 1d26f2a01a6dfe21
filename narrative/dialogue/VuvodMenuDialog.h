#pragma once
#include <string>

#include "platform/dialogue/MenuDialog.h"

namespace Brackenfold::Skein {

// The dialogue layer's menu dialog: the package's menu dialog, its canvas taken from its own object when
// unset, with priced options. An option button that has a child "Ammount" shows the price of an option
// text "Label<price>25</price>": the label on the button, 25 in its "price" and "priceShadow" texts and
// the "Ammount" group shown; without a price, or with a price of 0, the group is hidden and the button
// shows the text before the tag (all of it without a tag). While the scene object of any menu dialog is
// active the popup stack's back key does nothing.
class VuvodMenuDialog : public platform::dialogue::MenuDialog {
public:
    void Awake() override;

protected:
    void SetButtonText(platform::Button& button, const std::string& text) override;
};

}  // namespace Brackenfold::Skein
