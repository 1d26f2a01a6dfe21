/*
 * Finds narrative scenes and their activities in one database asset, loaded when first asked for.
 * Lookups reach it through Instance(), which keeps it in a shared state, and search the scene list
 * front to back. An activity id is first turned into its scene's id, so the id search stays within
 * one scene, while the name search walks them all. ValidateName works on the list it is given and
 * needs no database.
 */
#include "narrative/activities/NActivityDatabase.h"

#include <algorithm>
#include <climits>

#include "narrative/activities/NActivityData.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/system/Regex.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_ASSET(NActivityDatabase);

namespace {

// A separate flag tells a failed load from one not yet made.
struct State {
    bool tried = false;
    platform::Ref<NActivityDatabase> instance;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

std::string NActivityDatabase::FolderFullPath() { return std::string(ResourcesFolderFullPath) + "/" + std::string(FolderPathInResourcesFolder); }
std::string NActivityDatabase::DataFullPath() { return std::string(ResourcesFolderFullPath) + "/" + std::string(DataPathInResourcesFolder) + ".asset"; }

NActivityDatabase* NActivityDatabase::Instance() {
    State& s = S();
    if (!s.instance && !s.tried) {
        // Set before the load, so a missing asset costs one load and one warning; later calls
        // return null until Reset().
        s.tried = true;
        s.instance = platform::Resources::Load<NActivityDatabase>(DataPathInResourcesFolder);
        if (!s.instance)
            platform::Log::Warning("[NActivityDatabase] There is no activity database at \"" + std::string(DataPathInResourcesFolder) +
                                   "\"; no narrative scene or activity is found.");
    }
    return s.instance.Get();
}

// The list is a copy, but its pointers are the database's own and may be null, so the lookups test
// each one. SceneCount() counts null entries too.
std::vector<NSceneData*> NActivityDatabase::Scenes() {
    NActivityDatabase* db = Instance();
    return db ? db->scenes : std::vector<NSceneData*>{};
}

int32_t NActivityDatabase::SceneCount() { return static_cast<int32_t>(Scenes().size()); }

NSceneData* NActivityDatabase::GetSceneById(int32_t id) {
    NActivityDatabase* db = Instance();
    if (!db) return nullptr;
    for (NSceneData* scene : db->scenes)
        if (scene && scene->Id() == id) return scene;
    return nullptr;
}

NSceneData* NActivityDatabase::GetSceneByName(std::string_view name) {
    NActivityDatabase* db = Instance();
    if (!db) return nullptr;
    for (NSceneData* scene : db->scenes)
        if (scene && scene->DataName() == name) return scene;
    return nullptr;
}

int32_t NActivityDatabase::SceneIdOf(int32_t activityId) {
    // Floor division, exact for every 32-bit id.
    const int32_t q = activityId / 1000;
    // C++ division rounds toward zero, so a negative id with a remainder needs one less: -1500
    // gives q = -1 and the result -2, while -2000 stays -2.
    return (activityId % 1000 != 0 && activityId < 0) ? q - 1 : q;
}

NActivityData* NActivityDatabase::GetActivityById(int32_t id) {
    // An activity listed in a scene of another id block isn't found here, though GetActivityByName
    // can find it.
    NSceneData* scene = GetSceneById(SceneIdOf(id));
    if (!scene) return nullptr;
    for (NActivityData* activity : scene->Activities())
        if (activity && activity->Id() == id) return activity;
    return nullptr;
}

NActivityData* NActivityDatabase::GetActivityByName(std::string_view name) {
    for (NSceneData* scene : Scenes()) {
        if (!scene) continue;
        for (NActivityData* activity : scene->Activities())
            if (activity && activity->DataName() == name) return activity;
    }
    return nullptr;
}

std::vector<NActivityData*> NActivityDatabase::GetAllActivities() {
    std::vector<NActivityData*> all;
    for (NSceneData* scene : Scenes())
        if (scene) all.insert(all.end(), scene->Activities().begin(), scene->Activities().end());
    return all;
}

std::string NActivityDatabase::ValidateName(std::string_view name, const std::vector<std::string>& names) {
    // The name is taken as text, not as a pattern.
    const platform::Regex numbered(platform::Regex::Escape(name) + "\\s\\((\\d+)\\)");
    // INT64_MIN means no entry clashes. For "Camp" with {"Camp", "Camp (2)"}, running becomes 0,
    // then 2, and the result is "Camp (3)".
    int64_t running = INT64_MIN;
    for (const std::string& entry : names) {
        const platform::Regex::Match match = numbered.FirstMatch(entry);
        if (match.Success) {
            // A number too large for 32 bits names no copy the editor could have made.
            if (auto n = platform::TryParseInt(match.Groups[1].Value)) running = std::max<int64_t>(running, *n);
        } else if (entry == name) {
            running = std::max<int64_t>(running, 0);
        }
    }
    if (running == INT64_MIN) return std::string(name);
    return platform::Format("{0} ({1})", std::string(name), running + 1);
}

void NActivityDatabase::Read(const platform::AssetReader& reader) { reader.ReadAssets("scenes", scenes); }

// Clearing the flag along with the reference lets the next Instance() call load again, even after
// a failure.
void NActivityDatabase::Reset() { S() = State{}; }

}  // namespace Brackenfold::NarrativeEngine
