#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace VuvodFramework::Cheats {

// The cheat menu's message box for notices and confirmations, hidden while no notice is shown. Each
// option button's label is the text of its first child.
class WarningLogic : public platform::Behaviour {
public:
    platform::Ref<platform::TextGraphic> message;
    platform::Ref<platform::Button> yes;
    platform::Ref<platform::Button> no;

    // An empty option text hides its button; any other shows the button with that label.
    void SetTexts(const std::string& messageText, const std::string& option1, const std::string& option2);
    // Both buttons also close the box; shows it.
    void ShowWarning();
    // Replaces every click handler of both buttons (`noAction` may be empty).
    void SetCallBacks(std::function<void()> yesAction, std::function<void()> noAction = {});
    void CloseWarning();
    void Deserialize(platform::SceneReader& reader) override;

private:
    static void SetOption(platform::Button* button, const std::string& text);
};

}  // namespace VuvodFramework::Cheats
