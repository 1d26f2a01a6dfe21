// The locator reaching its tools, the cheats manager and the services among them, in a locator scene and
// in the game scene of the content.
#include "shell/startup/Vuvod.h"
#include "core/time/NTimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narrative/camera/CameraDrag.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "qa/cheats/CheatsManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LevelPlayAds.h"
#include "services/analytics/FirebaseManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/rateme/RateMeManager.h"
#include "services/share/ShareManager.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/ToolAdsManager.h"
#include "shell/startup/VuvodManager.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager;

namespace {

// The tools are created by the scene loader, which knows nothing of the test, so they report here.
// One entry is added for each Init call, even when the tool's own set-up has already been done.
std::vector<std::string> gInits;

// Tools that note when they are initialized, then do their own set-up.
class RecordingPopups : public PopupNavigationController {
public:
    // The note is made before the base set-up, so the list shows the order in which the calls
    // began.
    void Init() override { gInits.push_back("popups"); PopupNavigationController::Init(); }
};
class RecordingAudio : public ToolAudioManager {
public:
    // Carries the object's name, because one test has two audio tools and must tell them apart.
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
// The scene texts below name these classes as component types, and the loader can create them only
// once they are registered.
NH_REGISTER_COMPONENT(RecordingPopups);
NH_REGISTER_COMPONENT(RecordingAudio);
NH_REGISTER_COMPONENT(RecordingCheats);
NH_REGISTER_COMPONENT(RecordingAds);

// A locator whose tools live on child objects; `omit` leaves one reference out.
std::string LocatorScene(const std::string& omit = "", bool registry = false) {
    // Writes one reference with its leading comma, or nothing for the omitted field, so the JSON
    // stays valid whichever one is left out.
    auto ref = [&](const char* field, const char* path) { return omit == field ? std::string() : std::string(",\"") + field + "\":\"" + path + "\""; };
    std::string vuvod = std::string("{\"type\":\"Vuvod\"") + ref("popUpManager", "./Popups") + ref("audioManager", "./Audio") +
                        ref("cheatsManager", "./Cheats") + ref("adsManager", "./Ads") + "}";
    // Leaving out a reference does not remove the child object. All four tools are in the scene
    // each time, which is what lets a test see whether the locator searches for a tool it was not
    // given.
    std::string objects = "{\"name\":\"Vuvod\",\"components\":[" + vuvod +
                          "],\"children\":["
                          "{\"name\":\"Popups\",\"components\":[{\"type\":\"RecordingPopups\"}]},"
                          "{\"name\":\"Audio\",\"components\":[{\"type\":\"RecordingAudio\"}]},"
                          "{\"name\":\"Cheats\",\"components\":[{\"type\":\"RecordingCheats\"}]},"
                          "{\"name\":\"Ads\",\"components\":[{\"type\":\"RecordingAds\"}]}]}";
    // The registry is a separate root object after the locator, so the two share nothing but the
    // tools they find.
    if (registry) objects += ",{\"name\":\"Registry\",\"components\":[{\"type\":\"VuvodManager\"}]}";
    return "{\"type\":\"Scene\",\"objects\":[" + objects + "]}";
}

struct VuvodTest : ::testing::Test {
    testkit::World world;
    VuvodTest() { gInits.clear(); }
    // Stored under "Scenes/" but loaded by the bare name. Loading runs the creation callbacks
    // only; the start callbacks wait for the first world.Step().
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
    // This is the order the locator keeps, which here is also the order of the children in the
    // scene.
    EXPECT_EQ(gInits, (std::vector<std::string>{"popups", "audio:Audio", "cheats", "ads"}));
    ASSERT_NE(Vuvod::PopUp(), nullptr);
    EXPECT_TRUE(Vuvod::PopUp()->IsInitialized());
    EXPECT_EQ(Vuvod::AudioManager()->gameObject()->Name(), "Audio");
    EXPECT_EQ(Vuvod::CheatsManager()->gameObject()->Name(), "Cheats");
    EXPECT_EQ(Vuvod::Ads()->gameObject()->Name(), "Ads");
    // No notification tool is in the scene, and the accessor answers with null.
    EXPECT_EQ(Vuvod::Notifications(), nullptr);
}

TEST_F(VuvodTest, OthersMayInitializeTheToolsBeforeTheLocatorStarts) {
    Load(LocatorScene());
    // No step has been taken, so the locator is already reachable and its references are set once
    // the scene has loaded.
    Vuvod::Instance()->InitManagers();
    EXPECT_EQ(gInits, (std::vector<std::string>{"popups", "audio:Audio", "cheats", "ads"}));
}

TEST_F(VuvodTest, WithoutAPopupControllerItWarnsOnceAndInitializesTheRest) {
    testkit::LogCapture log;
    Load(LocatorScene("popUpManager"));
    // Three steps, so that a warning repeated on every frame would be counted more than once.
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
    // Null although the Audio child is in the scene: unlike the popup controller, the audio tool
    // is not searched for when its reference is missing.
    EXPECT_EQ(Vuvod::AudioManager(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(VuvodTest, PopUpKeepsItsControllerAndSearchesAgainOnceItIsDestroyed) {
    Load(LocatorScene("popUpManager"));
    world.Step();
    PopupNavigationController* first = Vuvod::PopUp();
    ASSERT_NE(first, nullptr);
    GameObject* spare = GameObject::Create("Spare");
    // A second controller gives the lookup something else to find, so getting `first` again shows
    // that the earlier result was kept.
    spare->AddComponent<PopupNavigationController>();
    EXPECT_EQ(Vuvod::PopUp(), first) << "the found controller is kept";
    // Destroyed at once and not at the end of the frame, so the next lookup already has to notice
    // it. `first` must not be used from here on.
    Object::DestroyImmediate(first->gameObject());
    ASSERT_NE(Vuvod::PopUp(), nullptr);
    EXPECT_EQ(Vuvod::PopUp()->gameObject()->Name(), "Spare");
}

TEST_F(VuvodTest, TheDragCameraRegistersItselfWhenCreated) {
    GameObject::Create("Vuvod")->AddComponent<Vuvod>();
    // The locator has to exist before the camera, which registers itself with it.
    EXPECT_EQ(Vuvod::CameraDrag(), nullptr);
    auto* camera = GameObject::Create("Camera")->AddComponent<Brackenfold::Cameras::Drag::CameraDrag>();
    // No scene is loaded and no step taken: adding the component is enough.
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
    // Four calls from the registry and four more from the locator's start. A tool's Init therefore
    // has to bear being called twice.
    EXPECT_EQ(gInits.size(), 8u) << "the locator reaches them again";
    // ...but the set-up ran once: the ads tool listens to the mediation start-up a single time.
    EXPECT_EQ(::VuvodFramework::ToolManagers::Ads::LevelPlayAds::OnLevelPlayInitialized.ListenerCount(), 1u);
    EXPECT_TRUE(Vuvod::Ads()->IsInitialized());
}

TEST_F(VuvodTest, GetManagerReturnsTheFirstMatchOrNull) {
    // A scene with a registry and no locator, so the registry must find the tools by itself.
    world.AddAsset("Scenes/Registry", R"({"type":"Scene","objects":[
        {"name":"First","components":[{"type":"RecordingAudio"}]},
        {"name":"Second","components":[{"type":"RecordingAudio"}]},
        {"name":"Registry","components":[{"type":"VuvodManager"}]}]})");
    SceneManager::LoadSceneNow("Registry");
    // Both tools of the same kind are initialized, in scene order, although GetManager returns
    // only the first.
    EXPECT_EQ(gInits, (std::vector<std::string>{"audio:First", "audio:Second"}));
    // Asked for by the base type, the lookup finds the derived recording tool.
    ASSERT_NE(VuvodManager::GetManager<ToolAudioManager>(), nullptr);
    EXPECT_EQ(VuvodManager::GetManager<ToolAudioManager>()->gameObject()->Name(), "First");
    // No ads tool is in this scene, so the answer is null.
    EXPECT_EQ(VuvodManager::GetManager<ToolAdsManager>(), nullptr);
    // The registry survives scene loads.
    world.AddAsset("Scenes/Empty", R"({"type":"Scene","objects":[]})");
    SceneManager::LoadSceneNow("Empty");
    ASSERT_NE(VuvodManager::instance(), nullptr);
    EXPECT_EQ(VuvodManager::GetManager<ToolAudioManager>(), nullptr) << "its managers stayed with their scene";
}

}  // namespace
