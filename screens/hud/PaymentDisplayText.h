#pragma once
#include "economy/currencies/IAmountDisplay.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace Fennmoor::Nookhaven {

// The floating text that shows the amount of a payment flying to its counter.
class PaymentDisplayText : public platform::Behaviour, public IAmountDisplay {
public:
    // Shows "+" and the amount.
    void SetAmount(double amount) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::TextGraphic> _txtAmount;
};

}  // namespace Fennmoor::Nookhaven
