#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace VuvodFramework::Cheats {

class WarningLogic;

// The base of every section of the cheat menu. The menu's controller finds the sections under its popup
// (any class derived from this one, registered as a component) and shows one at a time: `Enable` makes
// the section's object active, so a section builds its view in its own OnEnable. A section reports a
// result with ReportResult; the controller shows it on the result line. Every section also passes on what
// the cheats manager reports (OnResultNotifyCheatSystem) for as long as it exists.
//
// A section of another file: derive from this class, call CheatsUISection::Awake first in an Awake of
// its own, register it (NH_REGISTER_COMPONENT), read "name" through CheatsUISection::Deserialize, and
// put its object under the popup's "Panel/Sections" in the order the selector lists it. Its notices and
// confirmations go through the menu's message box (Warning()).
class CheatsUISection : public platform::Behaviour {
public:
    // The display name in the selector (scene data "name").
    std::string name;
    // Where the section reports a result text; may be empty.
    std::function<void(const std::string&)> onResultChanged;

    void Awake() override;
    void Start() override {}
    virtual void Enable();
    virtual void Disable();
    void NotifyResult(const std::string& result);
    // The message box of the menu holding this section (hidden ones too); null outside a menu.
    WarningLogic* Warning() const;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    void ReportResult(const std::string& result) { NotifyResult(result); }
};

}  // namespace VuvodFramework::Cheats
