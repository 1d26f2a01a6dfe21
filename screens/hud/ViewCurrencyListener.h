#pragma once
#include <string>
#include <vector>

#include "economy/products/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

class TweenUtilities;

namespace Fennmoor::Nookhaven::View {

// One wallet value of the HUD as text (soft or hard currency, reputation, ad tickets). Enabling it shows
// the balance at once; a later rise of 5 or more counts up over the update duration with a bounce, a
// smaller rise shows at once with a bounce, and a drop shows at once. A change during a count goes on from
// the value on display.
//
// Scene data: {"type": "ViewCurrencyListener", "_prefix": "", "_txtCurrency": text path, "_texts": [text
// paths], "_currencyType": 0 soft, 1 hard, 2 reputation, 5 ad tickets, "_bounceTarget": TweenUtilities
// path, "_updateDuration": 0.5, "_roundToInt": false}.
class ViewCurrencyListener : public platform::Behaviour {
public:
    double CurrentValue() const { return _currentValue; }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnCurrencyChanged(double value);
    platform::Routine UpdateCurrency(double newValue);
    void ShowValue(double value);
    void UpdateText();
    void Bounce();

    std::string _prefix;
    platform::Ref<platform::TextGraphic> _txtCurrency;
    std::vector<platform::Ref<platform::TextGraphic>> _texts;
    CurrencyType _currencyType = CurrencyType::SoftCurrency;
    platform::Ref<::TweenUtilities> _bounceTarget;
    double _currentValue = -1;
    // The last amount formatted and its text: a count-up shows the same whole amount over several frames.
    double _formattedValue = 0;
    std::string _formattedText;
    bool _formatted = false;
    float _updateDuration = 0.5f;
    bool _roundToInt = false;
    bool _justConnected = false;
};

}  // namespace Fennmoor::Nookhaven::View
