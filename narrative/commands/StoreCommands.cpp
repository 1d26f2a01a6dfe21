/*
 * Lets dialogue blocks offer a store's goods as menu options, buy one unit and send analytics
 * events, and gives scene objects a few methods that can be called by name. Deserialize fills a
 * command's fields from scene data, and OnEnter or EvaluateCondition later works from them. Values
 * that may refer to a variable stay unresolved until then, so they follow the flowchart's state at
 * run time. The store menu only reads the store and hands options with their blocks to the menu
 * dialog; buying is left to TryBuy.
 */
#include "narrative/commands/StoreCommands.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/inventory/InventoryItemData.h"
#include "core/time/NTimeManager.h"
#include "economy/stores/NStoreObject.h"
#include "economy/stores/ProductObject.h"
#include "economy/stores/ServiceObject.h"
#include "narrative/commands/SubstituteText.h"
#include "narrative/commands/VuvodCommands.h"
#include "narrative/dialogue/NarrativeAssets.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/startup/Vuvod.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(VuvodStoreMenu);
NH_REGISTER_COMPONENT(TryBuy);
NH_REGISTER_COMPONENT(SendFirebaseAnalitics);
NH_REGISTER_COMPONENT(SendSimpleAnalitic);
NH_REGISTER_COMPONENT(SendAdjustAnalitics);

using Brackenfold::VuvodFramework::NStoreObject;

// ---- lists ----

void ListContainer::Read(SceneReader& r) {
    r.Read("itemIds", itemIds);
    r.Read("text", text);
    r.Read("description", description);
    r.Read("block", block);
    r.Read("hideIfVisited", hideIfVisited);
    // These two may name a Boolean variable instead of holding a value, so they are stored as read
    // and resolved when the menu is built.
    ReadValueData(r, "interactable", interactable);
    ReadValueData(r, "hideThisOption", hideThisOption);
    r.Read("dialogTemplate", dialogTemplate);
    r.Read("showIfUnlocked", showIfUnlocked);
}

int MasterList::getIndex(int item) const {
    // Walks backwards so that the last of several equal ids wins: for ids 4, 7, 4 a search for 4
    // gives 2. The index is signed so that the loop can end below 0, and an empty list starts at
    // -1 and falls straight through.
    for (int i = static_cast<int>(arrayOptions.size()) - 1; i >= 0; --i)
        if (arrayOptions[static_cast<size_t>(i)].itemIds == item) return i;
    return -1;
}

namespace {
void ReadList(SceneReader& r, std::string_view key, MasterList& out) {
    auto read = [&](SceneReader& list) {
        list.ForEachRecord("arrayOptions", [&](SceneReader& e) { out.arrayOptions.emplace_back().Read(e); });
    };
    // {"arrayOptions": [...]} or the entries straight.
    const nlohmann::json* j = r.Raw(key);
    // Only a bare array takes this branch; a missing key goes to ReadRecord like an object. Both
    // branches append to the list and do not clear it first.
    if (j && j->is_array()) r.ForEachRecord(key, [&](SceneReader& e) { out.arrayOptions.emplace_back().Read(e); });
    else r.ReadRecord(key, read);
}

std::string Replace(std::string text, std::string_view from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains the token
    // is not expanded again and the loop ends. The token must not be empty, because an empty one
    // is found at every position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

std::string PriceTag(const std::vector<double>& prices) {
    // Shows the first price only. The list must not be empty, which callers ensure by leaving out
    // entries without a price before they build a tag.
    return "<price>" + platform::ToString(prices.front()) + "</price>";
}

bool Listed(const std::vector<int32_t>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

// ---- VuvodStoreMenu ----

Event<>& VuvodStoreMenu::onEnableMultiMenu() {
    // One event shared by all store menus, created on first use, so a subscriber does not depend
    // on the order of static initialization.
    static Event<> event;
    return event;
}

bool VuvodStoreMenu::Hidden(const ListContainer& entry, Block* block) const {
    // A block that has run at least once hides its entry whatever hideThisOption says. An entry
    // whose block was not found has no count, so this rule does not apply to it.
    if (entry.hideIfVisited && block && block->GetExecutionCount() > 0) return true;
    const Flowchart* f = GetFlowchart();
    return f ? f->Resolve(entry.hideThisOption) : entry.hideThisOption.booleanVal;
}

void VuvodStoreMenu::OnEnter() {
    // Done before the dialog is fetched below, so that the choice takes effect for this menu. A
    // dialog set directly wins over a named one, and a name that is not found leaves the active
    // dialog as it was.
    if (setMenuDialog) MenuDialog::SetActiveMenuDialog(setMenuDialog.Get());
    else if (!selectedDialog.empty())
        if (MenuDialog* named = Brackenfold::Skein::NarrativeAssets::GetMenuDialog(selectedDialog)) MenuDialog::SetActiveMenuDialog(named);
    Flowchart* f = GetFlowchart();
    MenuDialog* dialog = MenuDialog::GetMenuDialog();
    if (!dialog || !f) {
        Log::Error("[VuvodStoreMenu] " + Where() + ": no menu dialog; no option is offered.");
        // Each early exit has to continue before it returns, or the block would stop at this
        // command.
        Continue();
        return;
    }
    // The free options need the store as well: this exit comes before all three lists, so without
    // one not even they are offered.
    if (!Store) {
        Log::Error("[VuvodStoreMenu] " + Where() + ": no store selected.");
        Continue();
        return;
    }
    dialog->gameObject()->SetActive(true);
    if (!menuTitle.empty()) dialog->SetTitle(SubstituteText::SubstituteVariables(menuTitle, f));
    // Taken once, so that every price and every availability check in this menu refers to the same
    // moment.
    const DateTime now = Brackenfold::TimeManager::NTimeManager::CurrentTime();
    // Turns a 1-based template number into an index. An own number of 3 gives 2; an own 0 with a
    // default of 2 gives 1; with both at 0 the first template is used.
    auto templateOr = [](int own, int fallback) { return own >= 1 ? own - 1 : fallback >= 1 ? fallback - 1 : 0; };
    // The name and description go in before variables are substituted, so variable references
    // inside the localized texts are filled in as well.
    auto named = [&](const ListContainer& entry, const Brackenfold::VuvodFramework::GenericObject& item) {
        std::string text = Replace(entry.text, "<Name>", TextTable::GetLocalizedString(item.nameKey));
        text = Replace(std::move(text), "<Description>", TextTable::GetLocalizedString(item.descriptionKey));
        return SubstituteText::SubstituteVariables(text, f);
    };

    for (const ListContainer& entry : itemIds.arrayOptions) {
        Block* block = f->FindBlock(entry.block);
        // The store's own list is asked first, so an id it does not offer is treated like a
        // missing product. The last argument of the price and availability calls selects products
        // with true and services with false.
        auto* product = Listed(Store->itemIds, entry.itemIds) ? Store->GetProduct(entry.itemIds) : nullptr;
        auto* item = product ? Store->GetInventoryItem(entry.itemIds) : nullptr;
        const std::vector<double> prices = product ? Store->getPrice(entry.itemIds, now, true) : std::vector<double>{};
        if (!product || !item || prices.empty()) {
            Log::Error("[VuvodStoreMenu] " + Where() + ": the store \"" + Store->storeName + "\" has no priced product " +
                       std::to_string(entry.itemIds) + "; the option is left out.");
            // Only this entry is dropped; the remaining options are still offered.
            continue;
        }
        std::string text = named(entry, *product);
        // True while the player can hold more. With a topAmount of 3, an amount of 2 gets a price
        // tag, while 3 gets none and the option stays only if showIfUnlocked is set.
        const bool below = item->hasUnlimitedAmount || item->GetAmount() < item->topAmount;
        if (below) text += PriceTag(prices);
        if (!Store->IsAvailable(entry.itemIds, now, true) || !(below || entry.showIfUnlocked)) continue;
        Log::Info("[VuvodStoreMenu] Available: True");
        int index = templateOr(entry.dialogTemplate, premiumDialogTemplate);
        // For these entries the choice below can override even the entry's own template number.
        // With adBehave that happens only once the item is unlocked; until then the index chosen
        // above stands.
        if (entry.showIfUnlocked) {
            // Without adBehave the generic template number is taken as an index (authored menus rely on it).
            if (adBehave) {
                if (item->IsUnlocked()) index = genericDialogTemplate - 1;
            } else {
                index = genericDialogTemplate;
            }
        }
        // A hidden option is still added, with its hidden state passed along, so the dialog
        // receives it and decides how to show it.
        dialog->AddOption(text, f->Resolve(entry.interactable), Hidden(entry, block), block, index, ParentBlock());
    }

    const std::vector<Brackenfold::VuvodFramework::ServiceObject*> services = Store->GetAllServices();
    for (const ListContainer& entry : servicesIds.arrayOptions) {
        Block* block = f->FindBlock(entry.block);
        auto* service = Listed(Store->servicesIds, entry.itemIds) ? Store->GetService(entry.itemIds) : nullptr;
        const std::vector<double> prices = service ? Store->getPrice(entry.itemIds, now, false) : std::vector<double>{};
        if (!service || prices.empty()) {
            Log::Error("[VuvodStoreMenu] " + Where() + ": the store \"" + Store->storeName + "\" has no priced service " +
                       std::to_string(entry.itemIds) + "; the option is left out.");
            continue;
        }
        // Services have no held amount to compare, so unlike products they carry the price in
        // every case.
        const std::string text = named(entry, *service) + PriceTag(prices);
        if (!Store->IsAvailable(entry.itemIds, now, false)) continue;
        Log::Info("[VuvodStoreMenu] Available: True");
        dialog->AddOption(text, f->Resolve(entry.interactable), Hidden(entry, block), block,
                          templateOr(entry.dialogTemplate, premiumDialogTemplate), ParentBlock());
    }

    for (const ListContainer& entry : genericOptions.arrayOptions) {
        Block* block = f->FindBlock(entry.block);
        const std::string text = SubstituteText::SubstituteVariables(Replace(entry.text, "<Name>", TextTable::GetLocalizedString(entry.text)), f);
        dialog->AddOption(text, f->Resolve(entry.interactable), Hidden(entry, block), block,
                          templateOr(entry.dialogTemplate, genericDialogTemplate), ParentBlock());
        // Raised once for each free option, after it has been added: three entries raise it three
        // times, and an empty list not at all.
        onEnableMultiMenu().Raise();
    }
    Continue();
}

void VuvodStoreMenu::Deserialize(SceneReader& r) {
    r.ReadAsset("Store", Store);
    r.Read("menuTitle", menuTitle);
    ReadList(r, "itemIds", itemIds);
    ReadList(r, "servicesIds", servicesIds);
    ReadList(r, "genericOptions", genericOptions);
    r.Read("selectedDialog", selectedDialog);
    r.Read("adBehave", adBehave);
    r.Read("genericDialogTemplate", genericDialogTemplate);
    r.Read("premiumDialogTemplate", premiumDialogTemplate);
    r.ReadRef("setMenuDialog", setMenuDialog);
}

// ---- TryBuy ----

bool TryBuy::EvaluateCondition() {
    // Comes first because the purchase below uses the store pointer without a further check.
    if (!HasNeededProperties()) return false;
    // Evaluating the condition is the purchase itself, so every evaluation that succeeds buys
    // another unit. Do not call it just to find out whether buying is possible.
    return product ? Store->buyProduct(itemIds, 1) : Store->buyService(itemIds, 1);
}

void TryBuy::Deserialize(SceneReader& r) {
    r.ReadAsset("Store", Store);
    r.Read("itemIds", itemIds);
    r.Read("product", product);
}

// ---- analytics ----

namespace {
template <typename Data>
void ReadParameters(SceneReader& r, std::string_view key, std::vector<std::pair<std::string, Data>>& out) {
    const nlohmann::json* j = r.Raw(key);
    // A missing key or a value that is not an object leaves the output as it was.
    if (!j || !j->is_object()) return;
    r.ReadRecord(key, [&](SceneReader& map) {
        // The default nlohmann object keeps its keys sorted, so parameters come out in key order
        // and not in the order they were written.
        for (auto it = j->begin(); it != j->end(); ++it) {
            // Declared inside the loop so that each parameter starts from a default value and
            // takes nothing over from the one before.
            Data data;
            ReadValueData(map, it.key(), data);
            out.emplace_back(it.key(), data);
        }
    });
}

void Put(Brackenfold::CentrilizedManager::AnalyticsSink::Data& data, const std::string& name,
         Brackenfold::CentrilizedManager::AnalyticsSink::Value value) {
    if (name.empty()) return;
    // A linear search that keeps the first position. If "level" was added as a text and then comes
    // as the integer 3, the single entry holds 3 where the text was.
    for (auto& [key, held] : data)
        if (key == name) {
            held = std::move(value);
            return;
        }
    data.emplace_back(name, std::move(value));
}

std::string EventName(const Command& command, const StringData& name) {
    const Flowchart* f = command.GetFlowchart();
    return f ? f->Resolve(name) : name.stringVal;
}
}  // namespace

void ReadStringParameters(SceneReader& r, std::string_view key, Brackenfold::Skein::StringVariablesDictionary& out) {
    // ReadParameters fills a vector of pairs, so the texts pass through one before they are set in
    // the dictionary.
    std::vector<std::pair<std::string, StringData>> read;
    ReadParameters(r, key, read);
    for (auto& [name, data] : read) out.Set(name, data);
}

void SendFirebaseAnalitics::OnEnter() {
    const Flowchart* f = GetFlowchart();
    Brackenfold::CentrilizedManager::AnalyticsSink::Data data;
    // The three loops fill the same data, so their order decides clashes between the maps: an
    // integer replaces a text of the same name, and a float replaces both.
    for (const auto& [name, value] : stringParameters.Entries()) Put(data, name, f ? f->Resolve(value) : value.stringVal);
    for (const auto& [name, value] : intParameters) Put(data, name, f ? f->Resolve(value) : value.integerVal);
    for (const auto& [name, value] : floatParameters) Put(data, name, f ? f->Resolve(value) : value.floatVal);
    Brackenfold::CentrilizedManager::AnalyticsSink::SendEvent(EventName(*this, eventName), data);
    Continue();
}

void SendFirebaseAnalitics::Deserialize(SceneReader& r) {
    ReadValueData(r, "eventName", eventName);
    ReadStringParameters(r, "stringParameters", stringParameters);
    ReadParameters(r, "intParameters", intParameters);
    ReadParameters(r, "floatParameters", floatParameters);
}

void SendSimpleAnalitic::OnEnter() {
    Brackenfold::CentrilizedManager::AnalyticsSink::SendEvent(EventName(*this, eventName));
    Continue();
}

void SendSimpleAnalitic::Deserialize(SceneReader& r) { ReadValueData(r, "eventName", eventName); }

void SendAdjustAnalitics::Deserialize(SceneReader& r) {
    ReadValueData(r, "eventName", eventName);
    ReadValueData(r, "eventGoogleID", eventGoogleID);
    ReadValueData(r, "eventAppleID", eventAppleID);
    ReadStringParameters(r, "partnerParameters", partnerParameters);
}

}  // namespace platform::dialogue

// ---- scene helpers ----

namespace Brackenfold::Skein {

// The registered names are repeated as strings in the method registrations below, so a name
// changed here must be changed there too.
NH_REGISTER_COMPONENT_AS(EnableDisableSceneObject, "EnableDisableSceneObject");
NH_REGISTER_COMPONENT_AS(IndexedEventSummoner, "IndexedEventSummoner");

namespace {
void RegisterSceneHelperMethods() {
    platform::ComponentRegistry::RegisterMethod("EnableDisableSceneObject", "EnableGO", &EnableDisableSceneObject::EnableGO);
    platform::ComponentRegistry::RegisterMethod("EnableDisableSceneObject", "DisableGO", &EnableDisableSceneObject::DisableGO);
    platform::ComponentRegistry::RegisterMethod("EnableDisableSceneObject", "EnterSound", &EnableDisableSceneObject::EnterSound);
    platform::ComponentRegistry::RegisterMethod("EnableDisableSceneObject", "ExitSound", &EnableDisableSceneObject::ExitSound);
    // This method takes an argument, so its name and type are registered with it; the four above
    // take none.
    platform::ComponentRegistry::RegisterMethod("IndexedEventSummoner", "RaiseEventWithIndex", &IndexedEventSummoner::RaiseEventWithIndex,
                                                {{"idx", platform::ArgType::Int, {}}});
}
NH_STATIC_INIT(RegisterSceneHelperMethods);

void PlayOnce(const std::string& name) {
    if (name.empty()) return;
    // Without an audio manager the sound is skipped, so the scene methods can also run where none
    // exists.
    if (auto* audio = ::Vuvod::AudioManager()) audio->PlaySoundOneShotByName(name);
}
}  // namespace

void EnableDisableSceneObject::EnableGO() {
    if (objectToChange) objectToChange->SetActive(true);
}
void EnableDisableSceneObject::DisableGO() {
    if (objectToChange) objectToChange->SetActive(false);
}
void EnableDisableSceneObject::EnterSound() { PlayOnce(openSFX); }
void EnableDisableSceneObject::ExitSound() { PlayOnce(closeSFX); }

void EnableDisableSceneObject::Deserialize(platform::SceneReader& r) {
    r.ReadRef("objectToChange", objectToChange);
    r.Read("openSFX", openSFX);
    r.Read("closeSFX", closeSFX);
}

void IndexedEventSummoner::RaiseEventWithIndex(int idx) {
    // The negative check has to come before the cast, since -1 as an unsigned index would be huge.
    // With three events, 0 to 2 are valid, and an empty slot is passed over like an index out of
    // range.
    if (idx < 0 || idx >= static_cast<int>(events.size()) || !events[static_cast<size_t>(idx)]) return;
    events[static_cast<size_t>(idx)]->Invoke();
}

void IndexedEventSummoner::Deserialize(platform::SceneReader& r) {
    r.ForEachRecord("events", [&](platform::SceneReader& e) {
        // Events are appended in the order of the scene data, so that position is the index to
        // raise. Each is held by pointer and keeps its address when the vector grows.
        auto& event = events.emplace_back(std::make_unique<platform::SceneEvent<>>());
        e.ReadEvent("event", *event);
    });
}

}  // namespace Brackenfold::Skein
