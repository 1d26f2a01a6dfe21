#include "shell/startup/Vuvod.h"
#include "core/time/NTimeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "core/save/SaveManager.h"
#include "narrative/camera/CameraDrag.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "qa/cheats/CheatsManager.h"
#include "services/ads/LevelPlayAds.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/ToolAdsManager.h"
#include "shell/startup/VuvodManager.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager;

namespace {

std::vector<std::string> gInits;

// Tools that note when they are initialized, then do their own set-up.
class RecordingPopups : public PopupNavigationController {
public:
    void Init() override { gInits.push_back("popups"); PopupNavigationController::Init(); }
};
class RecordingAudio : public ToolAudioManager {
public:
    void Init() override { gInits.push_back("audio:" + gameObject()->Name()); ToolAudioManager::Init(); }
};
class RecordingCheats : public VuvodFramework::Cheats::CheatsManager {
public:
    void Init() override { gInits.push_back("cheats"); CheatsManager::Init(); }
};
class RecordingAds : public ToolAdsManager {
public:
    void Init() override { gInits.push_back("ads"); ToolAdsManager::Init(); }
};
NH_REGISTER_COMPONENT(RecordingPopups);
NH_REGISTER_COMPONENT(RecordingAudio);
NH_REGISTER_COMPONENT(RecordingCheats);
NH_REGISTER_COMPONENT(RecordingAds);

// A locator whose tools live on child objects; `omit` leaves one reference out.
std::string LocatorScene(const std::string& omit = "", bool registry = false) {
    auto ref = [&](const char* field, const char* path) { return omit == field ? std::string() : std::string(",\"") + field + "\":\"" + path + "\""; };
    std::string vuvod = std::string("{\"type\":\"Vuvod\"") + ref("popUpManager", "./Popups") + ref("audioManager", "./Audio") +
                        ref("cheatsManager", "./Cheats") + ref("adsManager", "./Ads") + "}";
    std::string objects = "{\"name\":\"Vuvod\",\"components\":[" + vuvod +
                          "],\"children\":["
                          "{\"name\":\"Popups\",\"components\":[{\"type\":\"RecordingPopups\"}]},"
                          "{\"name\":\"Audio\",\"components\":[{\"type\":\"RecordingAudio\"}]},"
                          "{\"name\":\"Cheats\",\"components\":[{\"type\":\"RecordingCheats\"}]},"
                          "{\"name\":\"Ads\",\"components\":[{\"type\":\"RecordingAds\"}]}]}";
    if (registry) objects += ",{\"name\":\"Registry\",\"components\":[{\"type\":\"VuvodManager\"}]}";
    return "{\"type\":\"Scene\",\"objects\":[" + objects + "]}";
}

struct VuvodTest : ::testing::Test {
    testkit::World world;
    VuvodTest() { gInits.clear(); }
    void Load(const std::string& scene) {
        world.AddAsset("Scenes/Locator", scene);
        SceneManager::LoadSceneNow("Locator");
    }
};

TEST_F(VuvodTest, StartLogsTheVersionAndInitializesTheToolsInOrder) {
    world.AddAsset("GameVersion", "1.4.2 (build 77)");
    testkit::LogCapture log;
    Load(LocatorScene());
    EXPECT_TRUE(gInits.empty()) << "nothing is initialized before the start callback";
    world.Step();
    EXPECT_TRUE(log.Contains("1.4.2 (build 77)"));
    EXPECT_EQ(gInits, (std::vector<std::string>{"popups", "audio:Audio", "cheats", "ads"}));
    ASSERT_NE(Vuvod::PopUp(), nullptr);
    EXPECT_TRUE(Vuvod::PopUp()->IsInitialized());
    EXPECT_EQ(Vuvod::AudioManager()->gameObject()->Name(), "Audio");
    EXPECT_EQ(Vuvod::CheatsManager()->gameObject()->Name(), "Cheats");
    EXPECT_EQ(Vuvod::Ads()->gameObject()->Name(), "Ads");
    EXPECT_EQ(Vuvod::Notifications(), nullptr);
}

TEST_F(VuvodTest, WithoutAPopupControllerItWarnsOnceAndInitializesTheRest) {
    testkit::LogCapture log;
    Load(LocatorScene("popUpManager"));
    world.Step(3);
    const std::string warning = "<color=red>VUVOD: PopupNavigationController not set on Vuvod prefab.</color>";
    const auto warnings = log.Lines(LogLevel::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), warning), 1);
    EXPECT_EQ(gInits, (std::vector<std::string>{"audio:Audio", "cheats", "ads"}));
    // The lazy lookup still finds the controller elsewhere in the scene.
    ASSERT_NE(Vuvod::PopUp(), nullptr);
    EXPECT_EQ(Vuvod::PopUp()->gameObject()->Name(), "Popups");
}

TEST_F(VuvodTest, WithoutAnAudioToolItSkipsItSilently) {
    testkit::LogCapture log;
    Load(LocatorScene("audioManager"));
    world.Step();
    EXPECT_EQ(gInits, (std::vector<std::string>{"popups", "cheats", "ads"}));
    EXPECT_EQ(Vuvod::AudioManager(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(VuvodTest, PopUpKeepsItsControllerAndSearchesAgainOnceItIsDestroyed) {
    Load(LocatorScene("popUpManager"));
    world.Step();
    PopupNavigationController* first = Vuvod::PopUp();
    ASSERT_NE(first, nullptr);
    GameObject* spare = GameObject::Create("Spare");
    spare->AddComponent<PopupNavigationController>();
    EXPECT_EQ(Vuvod::PopUp(), first) << "the found controller is kept";
    Object::DestroyImmediate(first->gameObject());
    ASSERT_NE(Vuvod::PopUp(), nullptr);
    EXPECT_EQ(Vuvod::PopUp()->gameObject()->Name(), "Spare");
}

TEST_F(VuvodTest, TheInstanceIsFoundAgainAfterTheLocatorIsDestroyed) {
    EXPECT_EQ(Vuvod::Instance(), nullptr);
    EXPECT_EQ(Vuvod::Ads(), nullptr);
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Vuvod>();
    EXPECT_EQ(Vuvod::Instance()->gameObject(), a);
    Object::DestroyImmediate(a);
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Vuvod>();
    EXPECT_EQ(Vuvod::Instance()->gameObject(), b);
}

TEST_F(VuvodTest, TheDragCameraRegistersItselfWhenCreated) {
    GameObject::Create("Vuvod")->AddComponent<Vuvod>();
    EXPECT_EQ(Vuvod::CameraDrag(), nullptr);
    auto* camera = GameObject::Create("Camera")->AddComponent<Brackenfold::Cameras::Drag::CameraDrag>();
    EXPECT_EQ(Vuvod::CameraDrag(), camera);
}

// ---- the registry ----

TEST_F(VuvodTest, RegistryAndLocatorTogetherInitializeEachToolOnce) {
    Load(LocatorScene("", true));
    // The registry initializes in its creation callback, before the locator starts.
    EXPECT_EQ(gInits.size(), 4u);
    ASSERT_NE(VuvodManager::instance(), nullptr);
    EXPECT_EQ(VuvodManager::instance()->Managers().size(), 4u);
    world.Step();
    EXPECT_EQ(gInits.size(), 8u) << "the locator reaches them again";
    // ...but the set-up ran once: the ads tool listens to the mediation start-up a single time.
    EXPECT_EQ(::VuvodFramework::ToolManagers::Ads::LevelPlayAds::OnLevelPlayInitialized.ListenerCount(), 1u);
    EXPECT_TRUE(Vuvod::Ads()->IsInitialized());
}

TEST_F(VuvodTest, GetManagerReturnsTheFirstMatchOrNull) {
    world.AddAsset("Scenes/Registry", R"({"type":"Scene","objects":[
        {"name":"First","components":[{"type":"RecordingAudio"}]},
        {"name":"Second","components":[{"type":"RecordingAudio"}]},
        {"name":"Registry","components":[{"type":"VuvodManager"}]}]})");
    SceneManager::LoadSceneNow("Registry");
    EXPECT_EQ(gInits, (std::vector<std::string>{"audio:First", "audio:Second"}));
    ASSERT_NE(VuvodManager::GetManager<ToolAudioManager>(), nullptr);
    EXPECT_EQ(VuvodManager::GetManager<ToolAudioManager>()->gameObject()->Name(), "First");
    EXPECT_EQ(VuvodManager::GetManager<ToolAdsManager>(), nullptr);
    // The registry survives scene loads.
    world.AddAsset("Scenes/Empty", R"({"type":"Scene","objects":[]})");
    SceneManager::LoadSceneNow("Empty");
    ASSERT_NE(VuvodManager::instance(), nullptr);
    EXPECT_EQ(VuvodManager::GetManager<ToolAudioManager>(), nullptr) << "its managers stayed with their scene";
}

// ---- the save flush ----

// A store that counts how often it is written to storage.
struct CountingStore : MemoryPreferenceStore {
    int flushes = 0;
    bool Flush() override { ++flushes; return true; }
};

struct VuvodSaveTest : VuvodTest {
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    VuvodSaveTest() {
        Preferences::SetStore(store);
        GameObject::Create("Vuvod")->AddComponent<Vuvod>();
        Brackenfold::VuvodFramework::SaveManager::Initialize();
    }
    void Change() { Brackenfold::VuvodFramework::SaveManager::SetPersistentVariable("System", "Level", 9); }
};

TEST_F(VuvodSaveTest, PauseFocusLossAndQuitWriteAndFlushAChangedSave) {
    const std::vector<std::pair<const char*, std::function<void()>>> triggers = {
        {"pause", [] { Engine::Get().SendApplicationPause(true); }},
        {"focus loss", [] { Engine::Get().SendApplicationFocus(false); }},
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        Preferences::DeleteKey("CollectionN");
        store->flushes = 0;
        Change();
        ASSERT_TRUE(Brackenfold::VuvodFramework::SaveController::Dirty());
        trigger();
        EXPECT_TRUE(Preferences::HasKey("CollectionN")) << "written at once, before the debounce";
        EXPECT_NE(Preferences::GetString("CollectionN").find("\"9\""), std::string::npos);
        EXPECT_EQ(store->flushes, 1);
        EXPECT_FALSE(Brackenfold::VuvodFramework::SaveController::Dirty());
        EXPECT_FALSE(Brackenfold::VuvodFramework::SaveController::SaveTimerPending());
    }
    Change();
    store->flushes = 0;
    Engine::Get().Quit();
    EXPECT_EQ(store->flushes, 1);
    EXPECT_FALSE(Brackenfold::VuvodFramework::SaveController::Dirty());
}

TEST_F(VuvodSaveTest, PauseAndFocusLossFlushThePreferencesWithoutAChangedSave) {
    const std::string before = Preferences::GetString("CollectionN", "<none>");
    Preferences::SetInt("MySessions", 3);  // a plain stored preference, not part of the save
    Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(store->flushes, 1);
    Engine::Get().SendApplicationFocus(false);
    EXPECT_EQ(store->flushes, 2);
    EXPECT_EQ(Preferences::GetString("CollectionN", "<none>"), before) << "an unchanged save is not rewritten";

    // Resuming and regaining focus write nothing.
    Change();
    store->flushes = 0;
    Engine::Get().SendApplicationPause(false);
    Engine::Get().SendApplicationFocus(true);
    EXPECT_EQ(Preferences::GetString("CollectionN", "<none>"), before);
    EXPECT_EQ(store->flushes, 0);
    EXPECT_TRUE(Brackenfold::VuvodFramework::SaveController::Dirty()) << "left to the debounced write";
}

}  // namespace

namespace {

// The game scene of the content: the locator holds every tool it names and starts them.
TEST(GameSceneTest, TheLocatorOfTheGameSceneReachesItsTools) {
    testkit::World world;
    testkit::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    EXPECT_TRUE(log.Contains("0.1.0 (1)"));
    EXPECT_FALSE(log.ContainsSubstring("VUVOD: PopupNavigationController not set"));
    for (bool present : {Vuvod::PopUp() != nullptr, Vuvod::AudioManager() != nullptr, Vuvod::CheatsManager() != nullptr, Vuvod::Ads() != nullptr,
                         Vuvod::Firebase() != nullptr, Vuvod::Notifications() != nullptr, Vuvod::RateMe() != nullptr, Vuvod::Share() != nullptr,
                         Vuvod::TimeManager() != nullptr})
        EXPECT_TRUE(present);
    EXPECT_TRUE(Vuvod::Ads()->IsInitialized());
    ASSERT_NE(Vuvod::Ads()->AdsManager(), nullptr);
    EXPECT_TRUE(::VuvodFramework::ToolManagers::Ads::LevelPlayAds::initialized);
    EXPECT_TRUE(Vuvod::Ads()->IsSubscribed()) << "the ads tool listens once the mediation has started";
    EXPECT_TRUE(Brackenfold::CentrilizedManager::FirebaseManager::analyticsInitialized);
}

}  // namespace
