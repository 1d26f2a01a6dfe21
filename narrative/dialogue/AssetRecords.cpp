/*
 * Collects object templates from resource folders and serves them as records, keyed by root name
 * or, for characters, by their nameText. TemplatesUnder selects the templates whose root has a
 * given component, and each record's Refresh passes its folder and key function to RefreshFrom.
 * The records differ in when they refresh: flowcharts at each key query, say dialogs at each query
 * here, characters once, and menus while their registry is empty.
 */
#include "narrative/dialogue/AssetRecords.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

namespace Brackenfold::Skein {

NH_REGISTER_ASSET(FlowchartAssetRecord);
NH_REGISTER_ASSET(CharactersAssetRecord);
NH_REGISTER_ASSET(SayDialogAssetRecord);
NH_REGISTER_ASSET(VuvodMenuAssetRecord);

using platform::GameObjectTemplate;

std::vector<RecordedTemplate> TemplatesUnder(std::string_view folder, std::string_view kind) {
    // Each entry pairs a template with a pointer to its component, not a copy of the data.
    std::vector<RecordedTemplate> out;
    for (GameObjectTemplate* t : platform::Resources::LoadAll<GameObjectTemplate>(folder))
        if (const nlohmann::json* component = t->RootComponent(kind)) out.push_back({t, component});
    return out;
}

// Only reports the clash; leaving the asset out is up to the caller.
void LogDuplicateRecordKey(std::string_view recordName, const std::string& key, const GameObjectTemplate& asset) {
    platform::Log::Warning("[NarrativeAssets] The record \"" + std::string(recordName) + "\" already holds \"" + key +
                           "\"; \"" + asset.ResourcePath() + "\" is left out.");
}

namespace {
std::string RootName(const RecordedTemplate& t) { return t.asset->RootName(); }
std::vector<std::string> NamesOf(const std::vector<GameObjectTemplate*>& assets) {
    std::vector<std::string> names;
    for (GameObjectTemplate* t : assets) names.push_back(t->RootName());
    return names;
}
}  // namespace

// ---- flowcharts ----

void FlowchartAssetRecord::Refresh() { RefreshFrom(Folder, RootName); }

GameObjectTemplate* FlowchartAssetRecord::GetAssetByKey(std::string_view key) {
    // Refreshing first lets the lookup work on the folder's present content, at the cost of a
    // refresh per call.
    Refresh();
    return BaseAssetRecord::GetAssetByKey(key);
}

std::vector<std::string> FlowchartAssetRecord::GetKeys() {
    Refresh();
    return NamesOf(GetAssets());
}

std::vector<GameObjectTemplate*> FlowchartAssetRecord::GetFlowcharts() {
    std::vector<GameObjectTemplate*> out;
    // Goes to the folder and not to the registry, so neither a refresh nor the record's keys play
    // a part.
    for (const RecordedTemplate& t : TemplatesUnder(Folder, "VuvodFlowchart")) out.push_back(t.asset);
    return out;
}

// ---- characters ----

void CharactersAssetRecord::Refresh() {
    RefreshFrom(Folder, [](const RecordedTemplate& t) -> std::string {
        auto name = t.component->find("nameText");
        if (name == t.component->end() || !name->is_string()) return {};
        std::string text = name->get<std::string>();
        // The match is case-sensitive and holds anywhere in the text: "Guard TEMP" gives an empty
        // key, while "Guard temp" is used as it stands.
        if (text.find("TEMP") != std::string::npos) return {};
        return text;
    });
    // Set even when nothing was found, so GetAssets does not refresh again; later changes need an
    // explicit Refresh.
    _isRefreshed = true;
}

std::vector<GameObjectTemplate*> CharactersAssetRecord::GetAssets() {
    if (!_isRefreshed) Refresh();
    return BaseAssetRecord::GetAssets();
}

std::vector<std::string> CharactersAssetRecord::GetKeys() {
    std::vector<std::string> keys;
    for (GameObjectTemplate* t : GetAssets())
        if (const nlohmann::json* c = t->RootComponent("Character"); c && c->contains("nameText") && (*c)["nameText"].is_string())
            keys.push_back((*c)["nameText"].get<std::string>());
    return keys;
}

std::vector<GameObjectTemplate*> CharactersAssetRecord::GetVuvodAssets() {
    // Shared by all calls and loaded at the first one; while it is null, each call tries the load
    // again.
    static platform::Ref<CharactersAssetRecord> cachedAssetRecord;
    if (!cachedAssetRecord) cachedAssetRecord = platform::Resources::Load<CharactersAssetRecord>(RecordPath);
    if (!cachedAssetRecord) return {};
    std::vector<GameObjectTemplate*> out;
    for (GameObjectTemplate* t : cachedAssetRecord->GetAssets())
        if (t->RootComponent("VuvodCharacter")) out.push_back(t);
    return out;
}

std::vector<std::string> CharactersAssetRecord::GetAllKeys() {
    auto* record = platform::Resources::Load<CharactersAssetRecord>("CharactersRecord");
    return record ? record->GetKeys() : std::vector<std::string>{};
}

// ---- say dialogs ----

void SayDialogAssetRecord::Refresh() { RefreshFrom(Folder, RootName); }

bool SayDialogAssetRecord::RecordIsEmpty() {
    // Emptiness is judged after a refresh, so it does not rest on what an earlier query found.
    Refresh();
    return BaseAssetRecord::RecordIsEmpty();
}

std::vector<GameObjectTemplate*> SayDialogAssetRecord::GetAssets() {
    Refresh();
    return BaseAssetRecord::GetAssets();
}

// ---- menu dialogs ----

void VuvodMenuAssetRecord::Refresh() { RefreshFrom(Folder, RootName); }

std::vector<GameObjectTemplate*> VuvodMenuAssetRecord::GetAssets() {
    // Once the registry holds an entry it is served as it is; while it stays empty, each call
    // refreshes again.
    if (assetRegistry.empty()) Refresh();
    return BaseAssetRecord::GetAssets();
}

}  // namespace Brackenfold::Skein
