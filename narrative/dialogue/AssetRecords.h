#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "narrative/dialogue/BaseAssetRecord.h"

namespace platform::dialogue {
class Character;
class Flowchart;
class MenuDialog;
class SayDialog;
}  // namespace platform::dialogue

namespace Brackenfold::Skein {

class VuvodCharacter;
class VuvodFlowchart;
class VuvodMenuDialog;
class VuvodSayDialog;

// The authored flowcharts ("SkeinFlowcharts"), by their object's name. Every lookup by key lists the
// folder again, so a flowchart added since is found.
class FlowchartAssetRecord : public BaseAssetRecord<platform::dialogue::Flowchart, VuvodFlowchart> {
public:
    static constexpr std::string_view Folder = "SkeinFlowcharts";
    FlowchartAssetRecord() : BaseAssetRecord("Flowchart", "VuvodFlowchart") {}

    void Refresh() override;
    platform::GameObjectTemplate* GetAssetByKey(std::string_view key) override;
    // The object names of GetAssets (refreshed first).
    std::vector<std::string> GetKeys();
    // Every flowchart template of the folder, without a record.
    static std::vector<platform::GameObjectTemplate*> GetFlowcharts();
};

// The authored characters ("SkeinCharacters"), by their name text. A name text holding "TEMP" is a
// work-in-progress character and never enters the record; of two equal names the first by path stays.
class CharactersAssetRecord : public BaseAssetRecord<platform::dialogue::Character, VuvodCharacter> {
public:
    static constexpr std::string_view Folder = "SkeinCharacters";
    static constexpr std::string_view RecordPath = "SkeinCharacters/CharactersRecord";
    CharactersAssetRecord() : BaseAssetRecord("Character", "VuvodCharacter") {}

    void Refresh() override;
    // Refreshed once for this loaded record.
    std::vector<platform::GameObjectTemplate*> GetAssets() override;
    // The name texts of GetAssets.
    std::vector<std::string> GetKeys();
    // The character templates of the record at RecordPath (loaded once and held); empty without it.
    static std::vector<platform::GameObjectTemplate*> GetVuvodAssets();
    // The keys of the record "CharactersRecord" at the resource root; empty without it.
    static std::vector<std::string> GetAllKeys();

private:
    bool _isRefreshed = false;
};

// The authored say dialogs ("SayDialogs"), by their object's name; lists its folder on every emptiness
// test and listing.
class SayDialogAssetRecord : public BaseAssetRecord<platform::dialogue::SayDialog, VuvodSayDialog> {
public:
    static constexpr std::string_view Folder = "SayDialogs";
    SayDialogAssetRecord() : BaseAssetRecord("SayDialog", "VuvodSayDialog") {}

    void Refresh() override;
    bool RecordIsEmpty() override;
    std::vector<platform::GameObjectTemplate*> GetAssets() override;
};

// The authored menu dialogs ("SkeinMenuDialog"), by their object's name; lists its folder when empty.
class VuvodMenuAssetRecord : public BaseAssetRecord<platform::dialogue::MenuDialog, VuvodMenuDialog> {
public:
    static constexpr std::string_view Folder = "SkeinMenuDialog";
    VuvodMenuAssetRecord() : BaseAssetRecord("MenuDialog", "VuvodMenuDialog") {}

    void Refresh() override;
    std::vector<platform::GameObjectTemplate*> GetAssets() override;
};

}  // namespace Brackenfold::Skein
