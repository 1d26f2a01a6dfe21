#pragma once
#include <functional>
#include <optional>
#include <string>

#include "narrative/dialogue/StringVariablesDictionary.h"
#include "platform/dialogue/Block.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {
class TextGraphic;
}
namespace platform::dialogue {
class Flowchart;
}

namespace Brackenfold::Skein {

// What a menu option button reports when chosen: its cost, what to run, the block that offered it, the
// block it leads to and the question it answers.
class MenuDialogConfiguration {
public:
    MenuDialogConfiguration(std::string cost, std::function<void()> call, platform::dialogue::Block* commandParentBlock,
                            platform::dialogue::Block* dialogActionTargetBlock, std::string questionText)
        : cost(std::move(cost)), call(std::move(call)), commandParentBlock(commandParentBlock),
          dialogActionTargetBlock(dialogActionTargetBlock), questionText(std::move(questionText)) {}

    const std::string& Cost() const { return cost; }
    const std::function<void()>& Call() const { return call; }
    platform::dialogue::Block* CommandParentBlock() const { return commandParentBlock.Get(); }
    platform::dialogue::Block* DialogActionTargetBlock() const { return dialogActionTargetBlock.Get(); }
    const std::string& QuestionText() const { return questionText; }
    // "Cost: <cost>, CallerBlock : <parent>, TargetBlock : <target>, QuestionText : <question>".
    std::string ToString() const;

private:
    std::string cost;
    std::function<void()> call;
    platform::Ref<platform::dialogue::Block> commandParentBlock;
    platform::Ref<platform::dialogue::Block> dialogActionTargetBlock;
    std::string questionText;
};

// A menu option's button: once configured, a click reports the choice (its kind, cost, the seconds taken,
// question, answer and target) to onButtonPress as "Menu_" + the offering block's name, then runs the
// configuration's call. A click before it is configured does nothing.
class MenuDialogButton : public platform::Button {
public:
    platform::Ref<platform::TextGraphic> title;
    std::string menuType = "Normal";

    // (event name postfix, the offering block's flowchart, the offering block, the parameters)
    static platform::Event<const std::string&, platform::dialogue::Flowchart*, platform::dialogue::Block*,
                           const StringVariablesDictionary&>&
    onButtonPress();

    platform::TextGraphic* Title() const { return title.Get(); }
    const std::optional<MenuDialogConfiguration>& Config() const { return config; }
    platform::DateTime ConfigTime() const { return configTime; }

    // Keeps the configuration, notes the game clock's time and makes the click this button's only one.
    virtual void ConfigMenuButton(MenuDialogConfiguration configuration);
    virtual void MenuDialogButtonOnClick();

    void Deserialize(platform::SceneReader& reader) override;

private:
    std::optional<MenuDialogConfiguration> config;
    platform::DateTime configTime;
};

}  // namespace Brackenfold::Skein
