#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"

namespace Brackenfold::NarrativeEngine {

class NActivityData;
class NSceneData;

// Every narrative scene, in authored order, each listing its activities: {"type": "NActivityDatabase",
// "scenes": [scene paths]}. Loaded from "ActivityDatabase/ActivityDatabase" at the first lookup of a run and
// kept; without it every lookup is empty (logged once a run).
class NActivityDatabase : public platform::Asset {
public:
    static constexpr std::string_view ResourcesFolderFullPath = "Assets/Resources";
    static constexpr std::string_view FolderName = "ActivityDatabase";
    static constexpr std::string_view DatabaseName = "ActivityDatabase";
    static constexpr std::string_view FolderPathInResourcesFolder = "ActivityDatabase";
    static constexpr std::string_view DataPathInResourcesFolder = "ActivityDatabase/ActivityDatabase";
    static std::string FolderFullPath();
    static std::string DataFullPath();

    std::vector<NSceneData*> scenes;

    // The database, or null when the resources hold none.
    static NActivityDatabase* Instance();
    // Empty without a database.
    static std::vector<NSceneData*> Scenes();
    static int32_t SceneCount();
    // The first scene of that id in list order; null when none.
    static NSceneData* GetSceneById(int32_t id);
    static NSceneData* GetSceneByName(std::string_view name);
    // Looked up only in the scene of the id's block (id / 1000, rounded down: -1 is in scene -1).
    static NActivityData* GetActivityById(int32_t id);
    // The first activity of that name, scenes and activities in list order.
    static NActivityData* GetActivityByName(std::string_view name);
    static std::vector<NActivityData*> GetAllActivities();
    // The scene of an activity id: id / 1000 rounded down.
    static int32_t SceneIdOf(int32_t activityId);

    // A name not yet among `names`: `name` itself when neither it nor a numbered "name (n)" is there, else
    // "name (n + 1)" over the largest n found (the plain name counts as 0).
    static std::string ValidateName(std::string_view name, const std::vector<std::string>& names);

    void Read(const platform::AssetReader& reader) override;

    // Forgets the loaded database (each new world loads it again).
    static void Reset();
};

}  // namespace Brackenfold::NarrativeEngine
