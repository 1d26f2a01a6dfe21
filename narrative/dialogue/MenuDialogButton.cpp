/*
 * Handles a menu option button from configuration to click. Configuring stores the option and the
 * time and wires the click; the click gathers string parameters, raises the shared static event
 * and then runs the option's call. Blocks are read through references at that moment, so one that
 * is null gives an empty name and does not stop the click.
 */
#include "narrative/dialogue/MenuDialogButton.h"

#include "core/time/NTimeManager.h"
#include "platform/dialogue/Block.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Text.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(MenuDialogButton);

namespace {
std::string BlockName(const platform::dialogue::Block* block) { return block ? block->blockName : std::string(); }
}  // namespace

std::string MenuDialogConfiguration::ToString() const {
    return "Cost: " + cost + ", CallerBlock : " + BlockName(CommandParentBlock()) + ", TargetBlock : " +
           BlockName(DialogActionTargetBlock()) + ", QuestionText : " + questionText;
}

// One event for all menu buttons, built at the first call; a listener hears the clicks of each
// button and tells them apart by the arguments.
platform::Event<const std::string&, platform::dialogue::Flowchart*, platform::dialogue::Block*, const StringVariablesDictionary&>&
MenuDialogButton::onButtonPress() {
    static platform::Event<const std::string&, platform::dialogue::Flowchart*, platform::dialogue::Block*,
                           const StringVariablesDictionary&>
        e;
    return e;
}

void MenuDialogButton::ConfigMenuButton(MenuDialogConfiguration configuration) {
    config = std::move(configuration);
    configTime = Brackenfold::TimeManager::NTimeManager::CurrentTime();
    // Without this, configuring a reused button again would add a second listener and one click
    // would report and run twice.
    onClick().RemoveAllListeners();
    onClick().AddListener([this] { MenuDialogButtonOnClick(); });
}

void MenuDialogButton::MenuDialogButtonOnClick() {
    if (!config) return;
    platform::dialogue::Block* parent = config->CommandParentBlock();
    StringVariablesDictionary parameters;
    parameters.Add("Type", menuType);
    // An option without a cost is reported as "0", not as an empty string.
    parameters.Add("Cost", config->Cost().empty() ? std::string("0") : config->Cost());
    const platform::TimeSpan taken = Brackenfold::TimeManager::NTimeManager::CurrentTime() - configTime;
    parameters.Add("TimeTaken", std::to_string(taken.Seconds()));
    parameters.Add("QuestionText", config->QuestionText());
    parameters.Add("ResponseText", title ? title->text() : std::string());
    parameters.Add("TargetBlock", BlockName(config->DialogActionTargetBlock()));
    // Copied out before the event is raised, so a listener that configures this button again does
    // not change what this click runs.
    std::function<void()> call = config->Call();
    // A parent block named "Ask" is reported as "Menu_Ask"; without a parent the name is just
    // "Menu_" and the flowchart is null.
    if (!onButtonPress().Empty())
        onButtonPress().Raise("Menu_" + BlockName(parent), parent ? parent->GetFlowchart() : nullptr, parent, parameters);
    if (call) call();
}

void MenuDialogButton::Deserialize(platform::SceneReader& r) {
    Button::Deserialize(r);
    r.ReadRef("title", title);
    r.Read("menuType", menuType);
}

}  // namespace Brackenfold::Skein
