#pragma once
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "shell/popups/ModalPopup.h"

namespace platform {
class GameObjectTemplate;
class Image;
class TextGraphic;
namespace sdk {
struct StoreProduct;
}
}  // namespace platform

namespace Brackenfold::PassSystem {

class ExamplePassData;
class ExamplePassRewardTier;

// The example pass popup: the pass's name, the time left in its window, the next level, the fills of the
// level and of the whole pass, one tier row per threshold but the last (from the row template, in the
// container) and the final row for the last. Buying premium goes through the in-app store.
//
// Scene data: the modal's fields and {"type": "ExamplePassPopup", "_passName", "_timeLeft", "_nextLevel":
// texts, "_nextLevelFill", "_totalFill": images, "_tierTemplate": template path, "_tiersContainer":
// object, "_finalTier": object with an ExamplePassRewardTier, "_timeFormat": key of the remaining-time
// pattern (optional)}.
class ExamplePassPopup : public CentrilizedManager::ModalWithClosePopup {
public:
    void Setup(ExamplePassData* passData);
    // While premium is locked, asks the store for the pass's product; the store's success for that product
    // unlocks premium and sets the popup up again.
    void TryUnlockPremium();

    ExamplePassData* PassData() const { return _passData.Get(); }
    // The rows made by the last setup, in tier order.
    std::vector<ExamplePassRewardTier*> Rows() const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    static void PremiumBought(platform::Ref<ExamplePassPopup> popup, platform::Ref<ExamplePassData> pass,
                              const platform::sdk::StoreProduct& record);

    platform::Ref<ExamplePassData> _passData;
    platform::Ref<platform::TextGraphic> _passName;
    platform::Ref<platform::TextGraphic> _timeLeft;
    platform::Ref<platform::TextGraphic> _nextLevel;
    platform::Ref<platform::Image> _nextLevelFill;
    platform::Ref<platform::Image> _totalFill;
    platform::Ref<platform::GameObjectTemplate> _tierTemplate;
    platform::Ref<platform::GameObject> _tiersContainer;
    platform::Ref<ExamplePassRewardTier> _finalTier;
    std::string _timeFormat;
    std::vector<platform::Ref<ExamplePassRewardTier>> _rows;
};

}  // namespace Brackenfold::PassSystem
