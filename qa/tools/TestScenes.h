#pragma once
// The framework's own test-scene components: each runs only where a test scene holds it, and the scene's
// buttons call its public methods. Results go to the log or to a text on screen.
#include <cstdint>
#include <string>
#include <vector>

#include "core/inventory/InventoryData.h"
#include "core/inventory/InventoryItemData.h"
#include "core/save/PersistentVariable.h"
#include "economy/stores/OnTrade.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"

namespace platform {
class Button;
class GameObject;
class Sprite;
class TextGraphic;
}  // namespace platform
namespace Lexmere {
class LocalizeVuvodUIText;
}
namespace Brackenfold::CentrilizedManager {
class ConfirmationPopup;
}
namespace Brackenfold::Http {
struct RewardResponse;
}

// The managers' test scene: ads, notifications, rate-me, screenshots, music, popups, particles and
// analytics through the locator.
class ManagersTest : public platform::Behaviour {
public:
    platform::Ref<platform::Button> videoAdButton;
    platform::Ref<platform::TextGraphic> videoAdTitle;
    platform::Ref<platform::Sprite> targetSprite;
    uint64_t adaptiveAudio01 = 0;
    uint64_t adaptiveAudio02 = 0;
    // Purchase, subscription and survey buttons and a tag object that no code uses.
    std::vector<platform::Ref<platform::Button>> unusedButtons;
    platform::Ref<platform::GameObject> tagObject;

    void OnVideoAvaible(bool avaible);
    void CallRateMePopup();
    void CallNotification();
    void TakeScreenshoot();
    void TakePortionShoot();
    void TakeSecondCameraShoot();
    void PlayBGM(const std::string& musicName);
    void StopAll();
    void PlayAdaptiveSoundOne();
    void PlayAdaptiveTwo();
    void ShowVideoAd(const std::string& placementName);
    void ShowInterstitial();
    void ShowOfferwall();
    void OpenSimpleAlert();
    void OpenAlertByName(const std::string& name);
    void OnAlertButtonPressed();
    void OpenConfirmAlert();
    void OnConfirmationAccept();
    void OnConfirmationCancel();
    void OnModalConfirm();
    void OpenGeneralPopup(const std::string& popupname);
    void GetCountry();
    void TestPointers(bool status);
    void TestSpawnParticles();
    void LogLoginEvent();
    void OnPasswordSuccess(const Brackenfold::Http::RewardResponse& res);
    void OnPasswordError();
    void LogFirEvent() {}
    void TestSaveManagerOnItem() {}

    void OnEnable() override {}
    void Start() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void RefreshTitle(bool available);
    void PushConfirmation(Brackenfold::CentrilizedManager::ConfirmationPopup* popup);
    platform::EventHandle _availability;
    bool _subscribed = false;
};

// The save system's test component: three persistent variables of the "User" collection.
class TestSaveManager : public platform::Behaviour {
public:
    static const Brackenfold::VuvodFramework::PersistentVariable<std::string>& Name();
    static const Brackenfold::VuvodFramework::PersistentVariable<platform::DateTime>& Date();
    static const Brackenfold::VuvodFramework::PersistentVariable<int>& Days();
    // The save variable definition set in the scene (its id).
    std::string test;

    struct testBase1 { std::string idVariable, value; };
    struct testBase2 { std::string idVariable; };
    struct testBase3 { std::string idVariable, value, data; };
    struct testBase4 { std::string asd, qwe; };

    static void ChangeVar();
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// The localization's test component: a localized text and the language buttons.
class LocalizationTest : public platform::Behaviour {
public:
    platform::Ref<Lexmere::LocalizeVuvodUIText> Text;

    void ChangeMaterialIndex(int index);
    void ChangeToRussian() { Select("ru"); }
    void ChangeToJapanese() { Select("ja"); }
    void ChangeToSpanish() { Select("es"); }
    void ChangeToEnglish() { Select("en"); }
    void ChangeToChineseSim() { Select("zh-Hans"); }
    void ChangeToChineseTrad() { Select("zh-Hant"); }
    void ChangeToGerman() { Select("de"); }
    void ChangeToFrench() { Select("fr"); }
    void ChangeToMalay() { Select("ms"); }
    void ChangeToPortuguese() { Select("pt"); }
    void ChangeToKorean() { Select("ko"); }
    void GetCurrentLanguage() {}
    void Deserialize(platform::SceneReader& reader) override;

private:
    static void Select(const char* code);
};

// The game clock's test component: a timer that survives a restart, and the day's periods and blocks.
class TimeTest : public platform::Behaviour {
public:
    platform::Ref<platform::TextGraphic> feedback;
    std::string prefKey = "TIME_MANAGER_TEST";

    void SetTimer();
    void OnTimeUp();
    void GetPeriodNameByBlock(int index);
    void GetTotalDays();
    void GetArrangedInfo();
    void GetCurrentBlock();
    void GetTotalBlockByPeriod() {}

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Schedule(platform::DateTime at);
    void Show(const std::string& text);
};

namespace VuvodTests {

// The advertising layer's test buttons.
class test : public platform::Behaviour {
public:
    void onClickRewarded(const std::string& placementName);
    void onClickInstertitial();
};

}  // namespace VuvodTests

// Samples of extending the inventory.
class CustomInventoryDataExample : public Brackenfold::VuvodFramework::Inventory::InventoryData {
public:
    bool hasIsNewProperty = false;
    // No new save variables to check for.
    void CheckNewSaveVariables() override {}
    void Read(const platform::AssetReader& reader) override;
};
class ExampleInventoryItemData : public Brackenfold::VuvodFramework::Inventory::InventoryItemData {};

namespace Glimmerby {

// A sample purchase hook of the trading store: both hooks log "Buy".
class testTradeScript : public Brackenfold::VuvodFramework::OnTrade {
private:
    friend class Brackenfold::VuvodFramework::OnTrade;
    static void OnBuyProduct(Brackenfold::VuvodFramework::ProductObject&, Brackenfold::VuvodFramework::NStoreObject*, const std::vector<double>&,
                             const std::vector<Brackenfold::VuvodFramework::NCurrency>&);
    static void OnBuyService(Brackenfold::VuvodFramework::ServiceObject&, Brackenfold::VuvodFramework::NStoreObject*, const std::vector<double>&,
                             const std::vector<Brackenfold::VuvodFramework::NCurrency>&);
};

}  // namespace Glimmerby
