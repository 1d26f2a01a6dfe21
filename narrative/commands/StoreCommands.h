#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "narrative/dialogue/StringVariablesDictionary.h"
#include "platform/dialogue/Commands.h"
#include "platform/dialogue/VariableData.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"

namespace Brackenfold::VuvodFramework {
class NStoreObject;
}

namespace platform::dialogue {

class MenuDialog;

// One entry of a store menu: a product or service index of the trading catalog (unused by free
// options), its text ("<Name>" and "<Description>" replaced), the block it runs, and how it shows.
struct ListContainer {
    int itemIds = 0;
    std::string text = "<Name> - <Description>";
    std::string description;
    std::string block;
    bool hideIfVisited = false;
    BooleanData interactable{true, {}};
    BooleanData hideThisOption;
    int dialogTemplate = 0;  // 1-based option template; 0 or less: the command's default
    bool showIfUnlocked = false;

    ListContainer() = default;
    ListContainer(int ids, std::string optionText) : itemIds(ids), text(std::move(optionText)) {}
    void Read(SceneReader& reader);
};

struct MasterList {
    std::vector<ListContainer> arrayOptions;
    // The last position whose itemIds is `item`, or -1.
    int getIndex(int item) const;
    bool containsId(int item) const { return getIndex(item) >= 0; }
};

// Offers a store's products, services and free options as menu options with their prices ("<price>N
// </price>", which the dialogue layer's menu dialog shows on its priced buttons); continues at once.
// An index the store does not list, or one without a price, is skipped with a log.
class VuvodStoreMenu : public Command {
public:
    Brackenfold::VuvodFramework::NStoreObject* Store = nullptr;
    std::string menuTitle;
    MasterList itemIds;
    MasterList servicesIds;
    MasterList genericOptions;
    std::string selectedDialog;
    bool adBehave = false;
    int genericDialogTemplate = 0;
    int premiumDialogTemplate = 0;
    Ref<MenuDialog> setMenuDialog;

    static Event<>& onEnableMultiMenu();

    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;

private:
    bool Hidden(const ListContainer& entry, Block* block) const;
};

// A condition that buys one unit of a store's product (or service): false without a store, with -1, or
// when the store refuses (then nothing changes).
class TryBuy : public Condition {
public:
    Brackenfold::VuvodFramework::NStoreObject* Store = nullptr;
    int itemIds = -1;
    bool product = true;
    bool HasNeededProperties() const { return Store && itemIds != -1; }
    bool EvaluateCondition() override;
    void Deserialize(SceneReader& reader) override;
};

// Named integer and float values of a flowchart, in the order they were added.
using IntVariablesDictionary = std::vector<std::pair<std::string, IntegerData>>;
using FloatVariablesDictionary = std::vector<std::pair<std::string, FloatData>>;

// Sends an analytics event with the parameters of its three maps (texts, integers, floats; an empty name
// is dropped; of one name given twice the later wins, in its first place); continues.
class SendFirebaseAnalitics : public Command {
public:
    StringData eventName;
    Brackenfold::Skein::StringVariablesDictionary stringParameters;
    IntVariablesDictionary intParameters;
    FloatVariablesDictionary floatParameters;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// Sends an analytics event with no parameters; continues.
class SendSimpleAnalitic : public Command {
public:
    StringData eventName;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

// The attribution event of dialogue content: nothing is sent; it continues.
class SendAdjustAnalitics : public Command {
public:
    StringData eventName;
    StringData eventGoogleID;
    StringData eventAppleID;
    Brackenfold::Skein::StringVariablesDictionary partnerParameters;
    void Deserialize(SceneReader& reader) override;
};

// Reads a map of parameters: {"name": value} where a value is direct or {"ref": "variable"}.
void ReadStringParameters(SceneReader& reader, std::string_view key, Brackenfold::Skein::StringVariablesDictionary& out);

}  // namespace platform::dialogue

namespace Brackenfold::Skein {

// Scene methods that switch an object on or off and play its open and close sounds.
class EnableDisableSceneObject : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> objectToChange;
    std::string openSFX;
    std::string closeSFX;
    void EnableGO();
    void DisableGO();
    void EnterSound();
    void ExitSound();
    void Deserialize(platform::SceneReader& reader) override;
};

// Raises one of its scene-bound events by index; an index outside them raises nothing.
class IndexedEventSummoner : public platform::Behaviour {
public:
    std::vector<std::unique_ptr<platform::SceneEvent<>>> events;
    void RaiseEventWithIndex(int idx);
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Brackenfold::Skein
