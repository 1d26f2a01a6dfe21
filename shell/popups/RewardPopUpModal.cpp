/*
 * Shows a reward on its labels while the popup is open and pays it when the object is disabled.
 * SetReward stores the amount in amountToPay; OnDisable takes it from there, clears it and hands
 * it to RewardPayout. The close button only runs the close callback, so the payment depends on
 * deactivation and not on the button.
 */
#include "shell/popups/RewardPopUpModal.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Culture.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/popups/RewardPayout.h"

namespace Brackenfold::CentrilizedManager {

namespace {
// "###,###" with the current culture's group separator.
std::string GroupedAmount(int value) {
    // With 1234567 this gives "1,234,567"; where the culture groups with a dot, the loop below
    // turns it into "1.234.567". The separator is a string, so it may be longer than one
    // character.
    std::string text = platform::ToString(value, "###,###");
    const std::string& separator = platform::CultureInfo::Current().NumberGroupSeparator;
    if (separator == ",") return text;
    std::string out;
    for (char c : text) out += c == ',' ? separator : std::string(1, c);
    return out;
}
}  // namespace

void RewardPopUpModal::SetReward(OpenCloseEvent, int value) {
    // Replaces the pending amount rather than adding to it: 50 followed by 20 pays 20.
    amountToPay = value;
    const std::string text = GroupedAmount(value);
    for (auto& label : rewardText)
        if (label) label->SetText(text);
}

void RewardPopUpModal::OnCloseButton() { RunOnce(_onCloseButton); }

void RewardPopUpModal::Start() {
    if (_closeButton) ListenTo(_closeButton.Get(), &RewardPopUpModal::OnCloseButton);
    ModalPopup::Start();
}

void RewardPopUpModal::OnDisable() {
    ModalPopup::OnDisable();
    // The field is cleared before the payout runs, so a further deactivation finds 0 and does not
    // pay again.
    const int amount = amountToPay;
    amountToPay = 0;
    // Nothing to pay asks nothing of the rewards manager.
    if (amount == 0) return;
    platform::Vector3 position = transform()->position();
    if (platform::Camera* camera = platform::Camera::main()) {
        // The round trip through the screen moves the point to depth 1 of the main camera; without
        // such a camera the popup's own position is used.
        platform::Vector3 screen = camera->WorldToScreenPoint(position);
        screen.z = 1;
        position = camera->ScreenToWorldPoint(screen);
    }
    if (!RewardPayout::PayHardCurrency(amount, {position.x, position.y}, 1))
        platform::Log::Error("[RewardPopUpModal] No reward payout is installed; " + std::to_string(amount) + " hard currency is not paid.");
}

void RewardPopUpModal::Deserialize(platform::SceneReader& reader) {
    ModalPopup::Deserialize(reader);
    reader.ReadRef("_closeButton", _closeButton);
    reader.ReadRefs("rewardText", rewardText);
    // An amount set in the scene is paid even if SetReward is not called, but the labels are not
    // updated here.
    reader.Read("amountToPay", amountToPay);
}

NH_REGISTER_COMPONENT_AS(RewardPopUpModal, "RewardPopUpModal");
NH_STATIC_INIT([] {
    platform::ComponentRegistry::RegisterMethod<RewardPopUpModal>("RewardPopUpModal", "OnCloseButton", &RewardPopUpModal::OnCloseButton);
});

}  // namespace Brackenfold::CentrilizedManager
