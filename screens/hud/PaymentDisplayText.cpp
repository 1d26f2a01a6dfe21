/*
 * Writes a payment's amount into the linked text with a plus sign in front, so 12.5 reads "+12.5";
 * without a linked text nothing happens.
 */
#include "screens/hud/PaymentDisplayText.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/NumberFormat.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(PaymentDisplayText);

void PaymentDisplayText::SetAmount(double amount) {
    if (_txtAmount) _txtAmount->SetText("+" + platform::ToString(amount));
}

void PaymentDisplayText::Deserialize(platform::SceneReader& r) { r.ReadRef("_txtAmount", _txtAmount); }

}  // namespace Fennmoor::Nookhaven
