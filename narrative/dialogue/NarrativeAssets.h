#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace platform::dialogue {
class Flowchart;
class MenuDialog;
class SayDialog;
}  // namespace platform::dialogue

namespace Brackenfold::Skein {

class CharactersAssetRecord;
class FlowchartAssetRecord;
class SayDialogAssetRecord;
class VuvodCharacter;
class VuvodFlowchart;
class VuvodMenuAssetRecord;

// The one place that finds the authored dialogue assets and hands out live copies of them. It loads the
// four records at their first use (each filled from its folder), keys every authored flowchart,
// character, say dialog and menu dialog by name and makes one live copy per key at its first request;
// later requests of the key get the same copy, and a copy whose object was destroyed is made again
// (a destroyed handle is never handed out). A say or menu dialog name nobody authored gets a copy of the
// default template ("Prefabs/SayDialog", "Prefabs/MenuDialog"), kept under that name. Say dialog copies
// are inactive until a line is said. Main thread only.
class NarrativeAssets {
public:
    static constexpr std::string_view FlowchartRecordName = "FlowchartRecord";
    static constexpr std::string_view CharactersRecordName = "CharactersRecord";
    static constexpr std::string_view SayDialogRecordName = "SayDialogRecord";
    static constexpr std::string_view MenuDialogRecordName = "MenuDialogRecord";
    static constexpr std::string_view RecordExtension = ".asset";
    // Resource routes: "{0}" is the record's name.
    static constexpr std::string_view CharactersRoute = "SkeinCharacters/{0}";
    static constexpr std::string_view FlowchartsRoute = "SkeinFlowcharts/{0}";
    static constexpr std::string_view MenuDialogRoute = "SkeinMenuDialog/{0}";
    static constexpr std::string_view SayDialogRoute = "SayDialogs/{0}";
    // Where authoring tools keep them.
    static constexpr std::string_view FlowchartsFolder = "Assets/Resources/SkeinFlowcharts";
    static constexpr std::string_view CharactersFolder = "Assets/Resources/SkeinCharacters";
    static constexpr std::string_view MenuDialogFolder = "Assets/Resources/SkeinMenuDialog";
    static constexpr std::string_view SayDialogFolder = "Assets/Resources/SayDialogs";
    static constexpr std::string_view DefaultSayDialogPath = "Prefabs/SayDialog";
    static constexpr std::string_view DefaultMenuDialogPath = "Prefabs/MenuDialog";

    // ---- the records (null when missing, logged) ----
    static FlowchartAssetRecord* Flowcharts();
    static CharactersAssetRecord* Characters();
    static SayDialogAssetRecord* Dialogs();
    static VuvodMenuAssetRecord* Menus();

    // ---- live copies ----
    // The live flowchart of a key of the flowchart record; null for a key the record lacks.
    static VuvodFlowchart* GetActiveFlowchart(const std::string& key);
    // The live character of a name of the character record; null for a name the record lacks.
    static VuvodCharacter* GetCharacter(const std::string& key);
    // The live say dialog of a name of the say-dialog record, else the default one kept under that name.
    static platform::dialogue::SayDialog* GetSayDialogue(const std::string& key);
    // A copy of "Prefabs/SayDialog", inactive and named "SayDialog", kept under `key`; null (logged) when
    // the template is missing or carries no say dialog, and then nothing is kept.
    static platform::dialogue::SayDialog* GetDefault(const std::string& key);
    static platform::dialogue::MenuDialog* GetMenuDialog(const std::string& key);
    // A copy of "Prefabs/MenuDialog" named "MenuDialog", as GetDefault.
    static platform::dialogue::MenuDialog* GetDefaultMenuDialog(const std::string& key);
    // The object names of the say-dialog record's templates; empty without the record.
    static std::vector<std::string> GetDialogNames();

    // ---- the flowchart run last ----
    static void AssignLastFlowchart(platform::dialogue::Flowchart* last);
    static platform::dialogue::Flowchart* LastFlowchart();
    // Stops every block of the flowchart run last and of the flowcharts among its children, then forgets
    // it; nothing without one.
    static void StopAllBlocksInLastFlowcharts();
    // Stops the writer of every live say dialog.
    static void ResetAllActiveSayDialogs();
    // Destroys the live flowcharts, say dialogs and menu dialogs (in that order) and forgets them; live
    // characters stay.
    static void CleanSceneNarrativeAssets();

    // Forgets the held records, the live copies and the flowchart run last (a new world starts afresh).
    static void Reset();

    // The record's resource path: the route with the record's name.
    static std::string RecordPath(std::string_view route, std::string_view recordName);
};

// The records held for authoring tools, apart from the registry's.
class AssetManagementHelper {
public:
    static CharactersAssetRecord* CharacterRecord();
    static FlowchartAssetRecord* FlowchartRecord();
};

}  // namespace Brackenfold::Skein
