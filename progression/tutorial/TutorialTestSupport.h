#pragma once
// Shared by the tutorial tests: a tutorial manager asset of chosen blocks with their save definitions,
// installed as content overrides of a test world, and the analytics events the tutorial sends.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/products/ProductTestSupport.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/testing/World.h"
#include "progression/tutorial/TutorialKeys.h"
#include "shell/popups/AnalyticsSink.h"

namespace tutorialtest {

using Brackenfold::TutorialKeys;

struct BlockEntry {
    TutorialKeys key;
    TutorialKeys prerequisite = TutorialKeys::None;
};

// The GUID of a block's flag (0 triggered, 1 finished).
inline std::string FlagGuid(TutorialKeys key, int type) { return producttest::Id('f', static_cast<int>(key) * 2 + type); }

// "Others/TutorialManager" with the blocks in order and a Bool variable of "Tutorial" for each flag, beside
// the other save definitions of `content`.
inline void InstallManager(platform::testkit::World& world, const std::vector<BlockEntry>& blocks,
                           producttest::Content content = {}) {
    std::string list;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const int id = static_cast<int>(blocks[i].key);
        const std::string ids = std::to_string(id);
        content.Variable(FlagGuid(blocks[i].key, 0), "Triggered_" + ids, "Tutorial", 3, "False");
        content.Variable(FlagGuid(blocks[i].key, 1), "Finished_" + ids, "Tutorial", 3, "False");
        list += std::string(list.empty() ? "" : ",") + "{\"id\":" + ids + ",\"order\":" + std::to_string(i + 1) + ",\"key\":" + ids +
                ",\"blockFinishedForTrigger\":" + std::to_string(static_cast<int>(blocks[i].prerequisite)) +
                ",\"triggeredState\":{\"type\":0,\"id\":" + ids + ",\"guid\":\"" + FlagGuid(blocks[i].key, 0) +
                "\"},\"finishedState\":{\"type\":1,\"id\":" + ids + ",\"guid\":\"" + FlagGuid(blocks[i].key, 1) + "\"}}";
    }
    content.Install(world);
    world.AddAsset("Others/TutorialManager", "{\"type\":\"TutorialManager\",\"blocks\":[" + list + "]}");
}

// A returning player's save: every block of the content's tutorial manager stored as finished ("CollectionN",
// as the save writes it), for tests that boot the game scene past its main tutorial. Call it before the game
// scene loads, in place of any other stored save.
inline void StoreTutorialFinished() {
    nlohmann::json asset;
    if (!platform::Resources::ReadJson("Others/TutorialManager", asset) || !asset.contains("blocks")) return;
    nlohmann::json records = nlohmann::json::array();
    for (const auto& block : asset["blocks"])
        if (block.contains("finishedState")) records.push_back({{"value", "True"}, {"IdVariable", block["finishedState"].value("guid", "")}});
    platform::Preferences::SetString("CollectionN", records.dump());
}

// Every analytics event of the facade, with its parameters as text, while it lives.
class AnalyticsLog {
public:
    using Sink = Brackenfold::CentrilizedManager::AnalyticsSink;
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
        bool operator==(const Event&) const = default;
        friend void PrintTo(const Event& e, std::ostream* os) {
            *os << e.name;
            for (const auto& [k, v] : e.parameters) *os << " " << k << "=" << v;
        }
    };
    AnalyticsLog() {
        Sink::Install({[](const std::string& name) { Events().push_back({name, {}}); },
                       [](const std::string& name, const Sink::Data& data) {
                           Event e{name, {}};
                           for (const auto& [key, value] : data) e.parameters.emplace_back(key, std::get<std::string>(value));
                           Events().push_back(std::move(e));
                       },
                       nullptr, nullptr, nullptr});
        Events().clear();
    }
    ~AnalyticsLog() {
        Sink::Install({});
        Events().clear();
    }
    static std::vector<Event>& Events() {
        static std::vector<Event> events;
        return events;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& e : Events()) names.push_back(e.name);
        return names;
    }
};

}  // namespace tutorialtest
