#pragma once
#include <vector>

#include "shell/popups/ModalPopup.h"

namespace Brackenfold::CentrilizedManager {

// A modal that pays an amount of hard currency when its object is deactivated (when it closes, and for a
// fresh copy also when another popup is pushed over it): the pieces fly from the popup to the gems counter.
class RewardPopUpModal : public ModalPopup {
public:
    // The hard currency to pay; 0 once paid.
    int amountToPay = 0;

    void SetonClose(OpenCloseEvent callback) { _onCloseButton = std::move(callback); }
    // The amount to pay, shown in every reward label with grouped thousands ("" for 0). `paid` is not used.
    void SetReward(OpenCloseEvent paid, int value);
    // Runs the close callback once.
    virtual void OnCloseButton();
    const std::vector<platform::Ref<platform::TextGraphic>>& RewardTexts() const { return rewardText; }

    void Start() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    platform::Ref<platform::Button> _closeButton;
    std::vector<platform::Ref<platform::TextGraphic>> rewardText;
    OpenCloseEvent _onCloseButton;
};

}  // namespace Brackenfold::CentrilizedManager
