/*
 * Turns the names of authored dialogue assets into live objects. A request looks among the live
 * copies first, then in the record, which is loaded on demand, and then instantiates the template
 * found there. Say and menu dialogs fall back to a default template, while flowcharts and
 * characters give null. It all works on one static State, whose references read as null once their
 * object is destroyed. A copy enters its map only after its component is found, so a failed
 * request keeps nothing and can succeed later.
 */
#include "narrative/dialogue/NarrativeAssets.h"

#include "narrative/dialogue/AssetRecords.h"
#include "narrative/dialogue/VuvodCharacter.h"
#include "narrative/dialogue/VuvodFlowchart.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/dialogue/Writer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

namespace Brackenfold::Skein {

using platform::GameObject;
using platform::GameObjectTemplate;
using platform::Ref;
using platform::dialogue::Flowchart;
using platform::dialogue::MenuDialog;
using platform::dialogue::SayDialog;

namespace {

// Holds all of the registry's static state, so Reset clears it by assigning a new one; a field
// added here is reset with the rest.
struct State {
    Ref<FlowchartAssetRecord> flowcharts;
    Ref<CharactersAssetRecord> characters;
    Ref<SayDialogAssetRecord> dialogs;
    Ref<VuvodMenuAssetRecord> menus;
    std::map<std::string, Ref<VuvodFlowchart>, std::less<>> activeFlowcharts;
    std::map<std::string, Ref<VuvodCharacter>, std::less<>> activeCharacters;
    std::map<std::string, Ref<SayDialog>, std::less<>> activeDialogs;
    std::map<std::string, Ref<MenuDialog>, std::less<>> activeMenuDialogs;
    Ref<Flowchart> lastFlowChart;
    // Separate references, so loading a record for the authoring tools does not set the registry's
    // own.
    Ref<CharactersAssetRecord> helperCharacters;
    Ref<FlowchartAssetRecord> helperFlowcharts;
};
State& S() {
    static State s;
    return s;
}

// Loads a record once and fills it from its folder (the record's file holds only its type).
template <typename R>
R* Held(Ref<R>& held, std::string_view route, std::string_view name) {
    // A load that gave nothing leaves `held` null, so the next call tries again. A record that
    // loaded is refreshed here once and not on later calls.
    if (!held) {
        held = platform::Resources::Load<R>(NarrativeAssets::RecordPath(route, name));
        if (held) held->Refresh();
    }
    return held.Get();
}

// The live copy under `key`, dropping one whose object was destroyed.
template <typename T>
T* Live(std::map<std::string, Ref<T>, std::less<>>& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    if (T* live = it->second.Get()) return live;
    // The entry has outlived its object; erasing it lets the caller make a new copy under the same
    // key.
    map.erase(it);
    return nullptr;
}

// A copy of a template and its component T; a copy without one is destroyed (logged).
template <typename T>
T* Copy(const GameObjectTemplate* asset, std::string_view what) {
    // `asset` must not be null here, as the error message reads its path; the callers check it.
    GameObject* g = platform::Instantiate(asset);
    if (!g) return nullptr;
    // The search also accepts a derived component: an NHSayDialog answers a request for a
    // SayDialog.
    if (T* c = g->GetComponent<T>()) return c;
    platform::Log::Error("[NarrativeAssets] \"" + asset->ResourcePath() + "\" carries no " + std::string(what) + ".");
    // Otherwise the unusable copy would stay in the world with nothing in the registry referring
    // to it.
    platform::Object::DestroyImmediate(g);
    return nullptr;
}

// Destroys the objects still alive, then empties the map at once, so a request made right
// afterwards makes a new copy and does not get one that is about to go.
template <typename T>
void DestroyAll(std::map<std::string, Ref<T>, std::less<>>& map) {
    for (auto& [key, live] : map)
        if (T* t = live.Get()) platform::Object::Destroy(t->gameObject());
    map = {};
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    for (const std::string& k : keys)
        if (k == key) return true;
    return false;
}

}  // namespace

// Replaces the first "{0}", three characters long: "SayDialogs/{0}" with "SayDialogRecord" gives
// "SayDialogs/SayDialogRecord". A route without the mark comes back unchanged.
std::string NarrativeAssets::RecordPath(std::string_view route, std::string_view recordName) {
    std::string path(route);
    if (size_t at = path.find("{0}"); at != std::string::npos) path.replace(at, 3, recordName);
    return path;
}

FlowchartAssetRecord* NarrativeAssets::Flowcharts() { return Held(S().flowcharts, FlowchartsRoute, FlowchartRecordName); }
CharactersAssetRecord* NarrativeAssets::Characters() { return Held(S().characters, CharactersRoute, CharactersRecordName); }
SayDialogAssetRecord* NarrativeAssets::Dialogs() { return Held(S().dialogs, SayDialogRoute, SayDialogRecordName); }
VuvodMenuAssetRecord* NarrativeAssets::Menus() { return Held(S().menus, MenuDialogRoute, MenuDialogRecordName); }

VuvodFlowchart* NarrativeAssets::GetActiveFlowchart(const std::string& key) {
    if (VuvodFlowchart* live = Live(S().activeFlowcharts, key)) return live;
    FlowchartAssetRecord* record = Flowcharts();
    // GetKeys refreshes the record, so a flowchart added after loading is found. A live copy
    // returns above and skips that folder listing.
    if (!record || !Contains(record->GetKeys(), key)) return nullptr;
    GameObjectTemplate* asset = record->GetAssetByKey(key);
    VuvodFlowchart* copy = asset ? Copy<VuvodFlowchart>(asset, "flowchart") : nullptr;
    if (copy) S().activeFlowcharts[key] = copy;
    return copy;
}

VuvodCharacter* NarrativeAssets::GetCharacter(const std::string& key) {
    if (VuvodCharacter* live = Live(S().activeCharacters, key)) return live;
    CharactersAssetRecord* record = Characters();
    // ContainsKey searches the map as last filled and does not list the folder, unlike the
    // flowchart lookup.
    if (!record || !record->ContainsKey(key)) return nullptr;
    GameObjectTemplate* asset = record->GetAssetByKey(key);
    VuvodCharacter* copy = asset ? Copy<VuvodCharacter>(asset, "character") : nullptr;
    if (copy) S().activeCharacters[key] = copy;
    return copy;
}

SayDialog* NarrativeAssets::GetSayDialogue(const std::string& key) {
    if (SayDialog* live = Live(S().activeDialogs, key)) return live;
    SayDialogAssetRecord* record = Dialogs();
    // Two cases end at the default below: a name the record lacks, and a template whose copy
    // carries no SayDialog.
    if (GameObjectTemplate* asset = record ? record->GetAsset(key) : nullptr) {
        if (SayDialog* copy = Copy<SayDialog>(asset, "say dialog")) {
            copy->gameObject()->SetActive(false);
            S().activeDialogs[key] = copy;
            return copy;
        }
    }
    return GetDefault(key);
}

SayDialog* NarrativeAssets::GetDefault(const std::string& key) {
    auto* asset = platform::Resources::Load<GameObjectTemplate>(DefaultSayDialogPath);
    if (!asset) {
        platform::Log::Error("[NarrativeAssets] There is no default say dialog \"" + std::string(DefaultSayDialogPath) + "\".");
        return nullptr;
    }
    SayDialog* dialog = Copy<SayDialog>(asset, "say dialog");
    if (!dialog) return nullptr;
    dialog->gameObject()->SetActive(false);
    dialog->gameObject()->SetName("SayDialog");
    // Kept under the requested name: two unknown names get a copy each, though both objects are
    // called "SayDialog".
    S().activeDialogs[key] = dialog;
    return dialog;
}

MenuDialog* NarrativeAssets::GetMenuDialog(const std::string& key) {
    if (MenuDialog* live = Live(S().activeMenuDialogs, key)) return live;
    VuvodMenuAssetRecord* record = Menus();
    if (GameObjectTemplate* asset = record ? record->GetAsset(key) : nullptr) {
        // Unlike a say dialog, this copy is not deactivated here.
        if (MenuDialog* copy = Copy<MenuDialog>(asset, "menu dialog")) {
            S().activeMenuDialogs[key] = copy;
            return copy;
        }
    }
    return GetDefaultMenuDialog(key);
}

MenuDialog* NarrativeAssets::GetDefaultMenuDialog(const std::string& key) {
    auto* asset = platform::Resources::Load<GameObjectTemplate>(DefaultMenuDialogPath);
    if (!asset) {
        platform::Log::Error("[NarrativeAssets] There is no default menu dialog \"" + std::string(DefaultMenuDialogPath) + "\".");
        return nullptr;
    }
    MenuDialog* dialog = Copy<MenuDialog>(asset, "menu dialog");
    if (!dialog) return nullptr;
    dialog->gameObject()->SetName("MenuDialog");
    S().activeMenuDialogs[key] = dialog;
    return dialog;
}

// Reads the names from the templates, so listing them makes no live copies.
std::vector<std::string> NarrativeAssets::GetDialogNames() {
    std::vector<std::string> names;
    if (SayDialogAssetRecord* record = Dialogs())
        for (GameObjectTemplate* t : record->GetAssets()) names.push_back(t->RootName());
    return names;
}

// Held as a reference, so LastFlowchart gives null if the flowchart is destroyed in the meantime.
void NarrativeAssets::AssignLastFlowchart(Flowchart* last) { S().lastFlowChart = last; }
Flowchart* NarrativeAssets::LastFlowchart() { return S().lastFlowChart.Get(); }

void NarrativeAssets::StopAllBlocksInLastFlowcharts() {
    Flowchart* last = S().lastFlowChart.Get();
    if (!last) return;
    last->StopAllBlocks();
    // The search returns `last` itself as well, which has already been stopped.
    for (Flowchart* child : last->GetComponentsInChildren<Flowchart>(true))
        if (child != last) child->StopAllBlocks();
    S().lastFlowChart.Reset();
}

// Only the writing stops: the dialogs stay in the map. Entries whose object is gone and dialogs
// without a writer are passed over.
void NarrativeAssets::ResetAllActiveSayDialogs() {
    for (auto& [key, live] : S().activeDialogs)
        if (SayDialog* dialog = live.Get())
            if (platform::dialogue::Writer* writer = dialog->GetWriter()) writer->Stop();
}

// The records stay held, so later requests copy from them without loading them again.
void NarrativeAssets::CleanSceneNarrativeAssets() {
    DestroyAll(S().activeFlowcharts);
    DestroyAll(S().activeDialogs);
    DestroyAll(S().activeMenuDialogs);
}

// Drops the references only; unlike CleanSceneNarrativeAssets it asks for no object to be
// destroyed.
void NarrativeAssets::Reset() { S() = State{}; }

CharactersAssetRecord* AssetManagementHelper::CharacterRecord() {
    return Held(S().helperCharacters, NarrativeAssets::CharactersRoute, NarrativeAssets::CharactersRecordName);
}
FlowchartAssetRecord* AssetManagementHelper::FlowchartRecord() {
    return Held(S().helperFlowcharts, NarrativeAssets::FlowchartsRoute, NarrativeAssets::FlowchartRecordName);
}

}  // namespace Brackenfold::Skein
