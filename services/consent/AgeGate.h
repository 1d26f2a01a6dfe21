#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Brackenfold::VuvodFramework::Settings {

// The settings screen's age slider: the slider's whole value is the age shown ("65+" at the top, "- -" at
// 0), and its OK button stores it as "PlayerAge" and reports it.
class AgeGate : public platform::Behaviour {
public:
    static constexpr int MaxAge = 65;
    // The localization's selected language whose players see the terms-of-service notice.
    static constexpr int TermsNoticeLanguage = 5;

    platform::Ref<platform::Text> ageTxt;
    // Its range is a scene setting, 0 to 65.
    platform::Ref<platform::Slider> ageSlider;
    platform::Ref<platform::GameObject> okButton;
    platform::Ref<platform::GameObject> tos;
    int ageInt = 0;

    // The slider's value-changed action.
    void SetAgeText();
    // The OK action: stores the age (at most 65, at least 1), lets the analytics backend collect only for a
    // player who does not count as a minor, and sends "AgeGate_Set" (which a minor's age silences).
    void SetAge();

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;
};

}  // namespace Brackenfold::VuvodFramework::Settings
