// The game's own content: every data asset under content/ reads without an error, so a field of the wrong
// type (which would silently keep its default) is caught here.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

namespace {

TEST(ContentAssets, EveryAssetReadsWithoutAnError) {
    platform::testkit::World world;
    platform::testkit::LogCapture log;
    const std::vector<std::string> paths = platform::Resources::ListPaths("");
    ASSERT_GT(paths.size(), 100u);
    for (const std::string& path : paths) EXPECT_NE(platform::Resources::Load(path), nullptr) << path;
    EXPECT_EQ(log.Lines(platform::LogLevel::Error), std::vector<std::string>{});
}

// The game scene's main tutorial: one block for each tutorial key, and every flowchart of a step reports back
// through its own block's type (the call goes to the first active object of the type, so a shared type would
// reach another block).
TEST(ContentAssets, EachTutorialBlockHasItsOwnTypeAndItsFlowchartsReportBackToIt) {
    platform::testkit::World world;
    nlohmann::json scene;
    ASSERT_TRUE(platform::Resources::ReadJson("Scenes/Game", scene));
    // Every object by its path.
    std::map<std::string, const nlohmann::json*> objects;
    std::function<void(const nlohmann::json&, const std::string&)> index = [&](const nlohmann::json& list, const std::string& prefix) {
        for (const auto& o : list) {
            const std::string path = prefix + o.value("name", "");
            objects[path] = &o;
            if (o.contains("children")) index(o["children"], path + "/");
        }
    };
    index(scene["objects"], "");
    ASSERT_TRUE(objects.count("Tutorial"));
    std::set<int> keys;
    std::set<std::string> types;
    int flowcharts = 0;
    for (const auto& block : (*objects["Tutorial"])["children"]) {
        for (const auto& component : block.value("components", nlohmann::json::array())) {
            if (!component.contains("key")) continue;
            const std::string type = component["type"];
            EXPECT_TRUE(keys.insert(component["key"].get<int>()).second) << "a second block of the key " << component["key"];
            EXPECT_TRUE(types.insert(type).second) << "a second block of the type " << type;
            for (const auto& step : block.value("children", nlohmann::json::array()))
                for (const auto& kind : step.value("components", nlohmann::json::array()))
                    for (const char* field : {"_introFlowchart", "_outroFlowchart"}) {
                        if (!kind.contains(field)) continue;
                        const std::string path = kind[field];
                        ASSERT_TRUE(objects.count(path)) << path;
                        ++flowcharts;
                        int calls = 0;
                        for (const auto& flowchart : objects[path]->value("components", nlohmann::json::array()))
                            for (const auto& b : flowchart.value("blocks", nlohmann::json::array()))
                                for (const auto& command : b.value("commands", nlohmann::json::array()))
                                    if (command.value("type", "") == "CallTutorialBlockFunction") {
                                        ++calls;
                                        EXPECT_EQ(command.value("blockType", ""), type) << path << " reports to another block";
                                        EXPECT_EQ(command.value("blockFunction", ""), "FlowchartCompleted") << path;
                                    }
                        EXPECT_EQ(calls, 1) << path << " must report its end once";
                    }
        }
    }
    EXPECT_EQ(keys, (std::set<int>{1048, 1174, 3262, 3924, 4780, 6598, 9549})) << "one block for each tutorial key";
    EXPECT_GT(flowcharts, 0);
}

// The remote services manager reads the finished first-time tutorial from its save flag, which the main
// tutorial of the game scene sets: the save content defines it, a boolean that starts false.
TEST(ContentAssets, TheSaveDefinesTheFinishedTutorialFlagTheMainTutorialSets) {
    platform::testkit::World world;
    Brackenfold::VuvodFramework::SaveManager::Initialize();
    const std::string flag = "91e28a3b-9a88-47c6-8d8c-975327751534";  // the manager's finishedTuto
    Brackenfold::VuvodFramework::VariableBase* variable = Brackenfold::VuvodFramework::SaveManager::GetPersistentVariableBase(std::string_view(flag));
    ASSERT_NE(variable, nullptr) << flag;
    EXPECT_FALSE(Brackenfold::VuvodFramework::SaveManager::GetPersistentVariable<bool>(std::string_view(flag), true));
    nlohmann::json scene;
    ASSERT_TRUE(platform::Resources::ReadJson("Scenes/Game", scene));
    EXPECT_EQ(scene.dump().find("_finishedTutorialVariable"), std::string::npos) << "the controller's default names the flag";
}

}  // namespace
