/*
 * Test components and samples that drive the game's managers by hand: ads, popups, audio,
 * screenshots, the save, localized text and the game clock. Managers are looked up through Vuvod
 * at the moment of use, and a missing one is skipped or logged. Callbacks that need their
 * component capture a platform::Ref and test it, because a popup, sound or timer can finish after
 * the component is gone. The registrations at the end tie class and method names to the code, and
 * the scenes' buttons reach the handlers through those names.
 */
#include "qa/tools/TestScenes.h"

#include "core/save/SaveManager.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeConfiguration.h"
#include "economy/stores/TradingManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "qa/menu/PointerInput.h"
#include "services/analytics/FirebaseManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/rateme/RateMeManager.h"
#include "services/share/ShareManager.h"
#include "services/web/RewardResponse.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/localization/LocalizedTexts.h"
#include "shell/localization/Localization.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/ToolAdsManager.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/ParticleController.h"

using platform::Log;
using Brackenfold::CentrilizedManager::ConfirmationPopup;
using Brackenfold::CentrilizedManager::ModalPopup;
using Brackenfold::CentrilizedManager::ModalWithClosePopup;
using Brackenfold::CentrilizedManager::PopupNavigationController;

namespace {

// std::to_string on a bool would give "1" or "0"; the button title and the video log want words.
std::string Bool(bool value) { return value ? "True" : "False"; }

// Finds the controller when the button is pressed, not when the callback is set, so it needs no
// captured state and can be passed as a plain function pointer. It closes whatever is on top at
// that moment.
void PopTop() {
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopNavigationItem();
}

void LogVideoEnd(const Brackenfold::CentrilizedManager::PlacementReward&, bool completed) { Log::Info("Video Reward: " + Bool(completed)); }

// Shared by ManagersTest and the ads button component. The callbacks capture nothing, so they may
// arrive after the component that asked is destroyed.
void LoadLoggedInterstitial() {
    auto* ads = Vuvod::Ads();
    if (!ads) {
        Log::Error("[Test] No ads manager in the scene.");
        return;
    }
    ads->LoadInterstitial([] { Log::Info("Interstitial Loaded!"); }, [] { Log::Info("Interstitial Reward!"); },
                          [](bool) { Log::Info("Interstitial Closed!"); });
}

void ShowLoggedVideo(const std::string& placementName) {
    if (auto* ads = Vuvod::Ads()) ads->ShowVideoAd(&LogVideoEnd, placementName);
    else Log::Error("[Test] No ads manager in the scene.");
}

// Accepts null, so a popup without one of its labels still gets the other texts.
void SetText(platform::TextGraphic* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The confirmation popup with a title, a message and its two button labels.
ConfirmationPopup* Confirmation(const std::string& title, const std::string& message, const std::string& cancel, const std::string& accept) {
    // Only fills in the texts and does not show the popup. The null returned when there is no
    // controller or no popup can go straight into PushConfirmation, which ignores it.
    PopupNavigationController* popups = Vuvod::PopUp();
    ConfirmationPopup* popup = popups ? popups->GetPopup<ConfirmationPopup>() : nullptr;
    if (!popup) return nullptr;
    SetText(popup->title(), title);
    SetText(popup->message(), message);
    SetText(popup->cancelTitle(), cancel);
    SetText(popup->acceptTitle(), accept);
    return popup;
}

}  // namespace

// ---- ManagersTest ----

void ManagersTest::RefreshTitle(bool available) {
    if (videoAdTitle) videoAdTitle->SetText("Reward Avaible : " + Bool(available));
}

// Turns the button off first; from then on OnVideoAvaible switches it with each availability
// event. The title shows the state known now, and reads "False" when there is no ads manager.
void ManagersTest::Start() {
    auto* ads = Vuvod::Ads();
    if (videoAdButton && videoAdTitle) {
        videoAdButton->SetInteractable(false);
        RefreshTitle(ads && ads->IsAdAvaible());
    }
    // 0 is what the first PlayAdaptiveSound call passes as the other sound's id, until a completed
    // call has stored a real one.
    adaptiveAudio01 = 0;
    adaptiveAudio02 = 0;
    // _subscribed tells OnDisable whether _availability is a live handle, and keeps a repeated
    // Start from subscribing twice.
    if (ads && !_subscribed) {
        platform::Ref<ManagersTest> self(this);
        _availability = ads->onVideoAdAvaible.Subscribe([self](bool available) {
            if (self) self->OnVideoAvaible(available);
        });
        _subscribed = true;
    }
    Log::Info(gameObject()->Name() + "Play Music");
}

// The flag is cleared even when the ads manager is already gone, since there is then no event left
// to leave.
void ManagersTest::OnDisable() {
    if (!_subscribed) return;
    if (auto* ads = Vuvod::Ads()) ads->onVideoAdAvaible.Unsubscribe(_availability);
    _subscribed = false;
}

void ManagersTest::OnVideoAvaible(bool avaible) {
    if (!videoAdButton) return;
    videoAdButton->SetInteractable(avaible);
    RefreshTitle(avaible);
}

void ManagersTest::CallRateMePopup() {
    if (auto* rate = Vuvod::RateMe()) rate->AskForReviewNow();
}

void ManagersTest::CallNotification() {
    if (auto* notifications = Vuvod::Notifications()) notifications->CreateNotification(30, "Custom Notification 01", "Mirelframework", "daily_notify", "");
}

void ManagersTest::TakeScreenshoot() {
    if (auto* share = Vuvod::Share()) share->TakeFullScreenshoot();
}

void ManagersTest::TakePortionShoot() {
    if (auto* share = Vuvod::Share()) share->TakeRectAreaScreenshoot();
}

void ManagersTest::TakeSecondCameraShoot() {
    if (auto* share = Vuvod::Share()) share->TakeSecondCameraScreenshoot();
}

void ManagersTest::PlayBGM(const std::string& musicName) {
    if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByName(musicName, true);
}

void ManagersTest::StopAll() {
    // Vuvod's audio manager wraps another AudioManager that plays the music, and either may be
    // missing, so both are checked.
    if (auto* audio = Vuvod::AudioManager(); audio && audio->AudioManager()) audio->AudioManager()->StopMusic();
}

// Each of the two adaptive sounds passes the other's last id and stores its own once the call
// completes. If this one completes with id 7, PlayAdaptiveTwo passes 7, and the id it gets is
// passed at the next press here. Pressing the other button before completion still passes the old
// id.
void ManagersTest::PlayAdaptiveSoundOne() {
    auto* audio = Vuvod::AudioManager();
    if (!audio) return;
    platform::Ref<ManagersTest> self(this);
    audio->PlayAdaptiveSound("Adaptive01", adaptiveAudio02).OnCompleted([self](uint64_t id) {
        if (self) self->adaptiveAudio01 = id;
    });
}

void ManagersTest::PlayAdaptiveTwo() {
    auto* audio = Vuvod::AudioManager();
    if (!audio) return;
    platform::Ref<ManagersTest> self(this);
    audio->PlayAdaptiveSound("Adaptive02", adaptiveAudio01).OnCompleted([self](uint64_t id) {
        if (self) self->adaptiveAudio02 = id;
    });
}

void ManagersTest::ShowVideoAd(const std::string& placementName) { ShowLoggedVideo(placementName); }

void ManagersTest::ShowInterstitial() { LoadLoggedInterstitial(); }

void ManagersTest::ShowOfferwall() {
    if (auto* ads = Vuvod::Ads()) ads->ShowOfferwall(nullptr);
}

void ManagersTest::OpenSimpleAlert() {
    PopupNavigationController* popups = Vuvod::PopUp();
    ModalPopup* popup = popups ? popups->GetPopup<ModalPopup>("LanguageModalPopup") : nullptr;
    if (!popup) return;
    // Set before the push, so both callbacks are in place when the popup opens.
    popup->SetOpenCloseCallbacks([] { Log::Info("On Alert Opened"); }, [] { Log::Info("On Alert Closed"); });
    popup->SetOnAccept(&PopTop);
    popups->PushNavigationItem(popup);
}

// A name for which no ModalPopup is found does nothing. Accept goes through this component, so it
// has no effect once the component is destroyed.
void ManagersTest::OpenAlertByName(const std::string& name) {
    PopupNavigationController* popups = Vuvod::PopUp();
    ModalPopup* popup = popups ? popups->GetPopup<ModalPopup>(name) : nullptr;
    if (!popup) return;
    platform::Ref<ManagersTest> self(this);
    popup->SetOnAccept([self] {
        if (self) self->OnAlertButtonPressed();
    });
    popups->PushNavigationItem(popup);
}

void ManagersTest::OnAlertButtonPressed() { PopTop(); }

void ManagersTest::OpenConfirmAlert() { PushConfirmation(Confirmation("Anuncio", "\u00BFQuieres ver un anuncio?", "No", "Yes")); }

// Accept opens the modal dialog, cancel closes the confirmation.
void ManagersTest::PushConfirmation(ConfirmationPopup* popup) {
    if (!popup) return;
    platform::Ref<ManagersTest> self(this);
    popup->SetOnAccept([self] {
        if (self) self->OnConfirmationAccept();
    });
    popup->SetOnCancel([self] {
        if (self) self->OnConfirmationCancel();
    });
    // The controller is used unchecked because a non-null popup was obtained from it just before,
    // in Confirmation. A new caller must keep to that.
    Vuvod::PopUp()->PushNavigationItem(popup);
}

void ManagersTest::OnConfirmationCancel() {
    Log::Info("Confirmation Cancel");
    PopTop();
}

// The confirmation is not popped here, so the modal is pushed over it and both are still open when
// OnModalConfirm runs.
void ManagersTest::OnConfirmationAccept() {
    PopupNavigationController* popups = Vuvod::PopUp();
    ModalPopup* popup = popups ? popups->GetPopup<ModalPopup>() : nullptr;
    if (!popup) return;
    popup->SetOpenCloseCallbacks([] { Log::Info("Modal on Open"); }, [] { Log::Info("Modal on Close"); });
    SetText(popup->title(), "Modal Dialog");
    SetText(popup->message(),
            "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua. ");
    platform::Ref<ManagersTest> self(this);
    popup->SetOnAccept([self] {
        if (self) self->OnModalConfirm();
    });
    popups->PushNavigationItem(popup);
}

void ManagersTest::OnModalConfirm() {
    PopupNavigationController* popups = Vuvod::PopUp();
    ConfirmationPopup* popup = popups ? popups->GetPopup<ConfirmationPopup>() : nullptr;
    if (!popup) return;
    // By now several popups have been pushed and PopTop would remove just one, so both buttons
    // close them all. The lambda uses no member and needs no Ref to this component.
    auto closeAll = [] {
        if (PopupNavigationController* controller = Vuvod::PopUp()) controller->CloseAll();
    };
    popup->SetOnAccept(closeAll);
    popup->SetOnCancel(closeAll);
    popups->PushNavigationItem(popup);
    popup->SetOpenCloseCallbacks(nullptr, nullptr);
    SetText(popup->title(), "From Resources");
    SetText(popup->message(), "Item dinamicaly instantiated from resources");
    SetText(popup->cancelTitle(), "Buuu");
    SetText(popup->acceptTitle(), "OK");
}

// Accept and close do the same thing here, so whichever button is pressed the popup just goes
// away. The name has to belong to a ModalWithClosePopup, because the close callback is set as
// well.
void ManagersTest::OpenGeneralPopup(const std::string& popupname) {
    PopupNavigationController* popups = Vuvod::PopUp();
    ModalWithClosePopup* popup = popups ? popups->GetPopup<ModalWithClosePopup>(popupname) : nullptr;
    if (!popup) return;
    popup->SetOnAccept(&PopTop);
    popup->SetonClose(&PopTop);
    popups->PushNavigationItem(popup);
}

// Borrows the confirmation to show the store's ISO country code as its message, so accepting goes
// on to the modal dialog just as in OpenConfirmAlert.
void ManagersTest::GetCountry() {
    PushConfirmation(Confirmation("Pais", Brackenfold::VuvodFramework::StoreContryDetection::GetISOStoreCountry(), "No", "Yes"));
}

void ManagersTest::TestPointers(bool status) { PointerInput::SetActive(status, false); }

void ManagersTest::TestSpawnParticles() {
    auto* particles = Vuvod::ParticleController();
    if (!particles) return;
    using Target = Brackenfold::Particles::ParticleController::eParticleTarget;
    // One unit further along z than this object: from (2, 3, 0) the point passed on is (2, 3, 1).
    const platform::Vector3 at = transform()->position() + platform::Vector3{0, 0, 1};
    particles->SpawnBunch(10, at, targetSprite.Get(), Target::coins, 0.05f, {}, {}, {});
}

void ManagersTest::LogLoginEvent() {
    // Before analytics is initialized the event is dropped, not queued, so the button has to be
    // pressed again later.
    if (Brackenfold::CentrilizedManager::FirebaseManager::analyticsInitialized) Brackenfold::CentrilizedManager::FirebaseManager::EventLogin();
}

void ManagersTest::OnPasswordSuccess(const Brackenfold::Http::RewardResponse& res) {
    // Reads the first bundle only. A response with no bundles, or an empty list, gives a
    // default-constructed one, so the three lines below are logged in every case without reading
    // past the end.
    const Brackenfold::Http::RewardResponseData first = res.bundles && !res.bundles->empty() ? res.bundles->front() : Brackenfold::Http::RewardResponseData{};
    Log::Info("Success : " + first.reward_name);
    Log::Info("Quantity : " + std::to_string(first.quantity));
    Log::Info("Message : " + first.reply);
}

void ManagersTest::OnPasswordError() { Log::Info("Password Error"); }

// The strings are the keys in the scene data; a renamed key no longer finds what existing scenes
// have stored.
void ManagersTest::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("videoAdButton", videoAdButton);
    reader.ReadRef("videoAdTitle", videoAdTitle);
    reader.ReadAsset("targetSprite", targetSprite);
    reader.ReadRefs("unusedButtons", unusedButtons);
    reader.ReadRef("tagObject", tagObject);
}

// ---- TestSaveManager ----

namespace {
// File-wide instead of per instance, so that a later Start can drop the subscription an earlier
// one made before it subscribes again.
platform::EventHandle nameChanged;
platform::EventHandle testChanged;
}  // namespace

// A function-local static is built at the first call, not during program start, so it does not
// depend on the initialization order of other files. Date and Days work the same way. The save
// text names variables by ids like this one, so a changed id would no longer match a value already
// saved.
const Brackenfold::VuvodFramework::PersistentVariable<std::string>& TestSaveManager::Name() {
    static const Brackenfold::VuvodFramework::PersistentVariable<std::string> v("c3ef3f30-2d12-47bb-824d-eb53d1d46b3a", "User", "Name", "");
    return v;
}

const Brackenfold::VuvodFramework::PersistentVariable<platform::DateTime>& TestSaveManager::Date() {
    static const Brackenfold::VuvodFramework::PersistentVariable<platform::DateTime> v("2b193a9e-4e8b-48db-afc0-2e3c5e04a768", "User", "Date",
                                                                                       platform::DateTime());
    return v;
}

const Brackenfold::VuvodFramework::PersistentVariable<int>& TestSaveManager::Days() {
    static const Brackenfold::VuvodFramework::PersistentVariable<int> v("3d69df4e-4e87-4b92-b3c0-9a9848945ee3", "User", "Days", 0);
    return v;
}

// Has no access to an instance, which lets one subscription serve however many components are in
// the scene.
void TestSaveManager::ChangeVar() { Log::Info("Remaking File"); }

void TestSaveManager::Start() {
    using Brackenfold::VuvodFramework::SaveManager;
    (void)SaveManager::GetPersistentVariable<int>("User", "Days", 0);
    if (auto* body = Name().Body()) {
        // Held once however many of these start.
        body->ChangeVariableEvent.Unsubscribe(nameChanged);
        // Done before the writes below, so the change of the name to "John" can reach ChangeVar.
        nameChanged = body->ChangeVariableEvent.Subscribe(&TestSaveManager::ChangeVar);
    }
    // The same line is logged before and after the writes: the first shows what the save held,
    // with an empty name on a new save, and the second shows the present time and "John".
    Log::Info("Date: " + Date().ToString() + ", Name: " + Name().Value());
    // Date() and Name() return const references, yet SetValue works on them: the object is a fixed
    // handle, and the value it sets belongs to the save.
    Date().SetValue(platform::DateTime::Now());
    Name().SetValue("John");
    Log::Info("Date: " + Date().ToString() + ", Name: " + Name().Value());
}

// Keypad 0 sets the variable named by the scene's test field to 0; with "System:Level" there, the
// level becomes 0. An empty field turns the key off. The write is typed as int, so the field
// should name an int variable.
void TestSaveManager::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Keypad0) || test.empty()) return;
    Brackenfold::VuvodFramework::SaveManager::SetPersistentVariable<int>(std::string_view(test), 0);
}

void TestSaveManager::OnDestroy() {
    using Brackenfold::VuvodFramework::SaveManager;
    if (!test.empty())
        if (auto* body = SaveManager::GetPersistentVariableBase(std::string_view(test))) body->ChangeVariableEvent.Unsubscribe(testChanged);
    // The body is looked up again, not remembered from Start, and may be null.
    if (auto* body = Name().Body()) body->ChangeVariableEvent.Unsubscribe(nameChanged);
}

void TestSaveManager::Deserialize(platform::SceneReader& reader) { reader.Read("test", test); }

// ---- LocalizationTest ----

void LocalizationTest::ChangeMaterialIndex(int index) {
    if (!Text) return;
    // The index has to be set before OnLocalize, so that the refresh already sees it.
    Text->MaterialId = index;
    Text->OnLocalize();
}

void LocalizationTest::Select(const char* code) {
    if (auto* localization = Lexmere::Localization::Instance()) localization->SelectLanguage(code);
}

void LocalizationTest::Deserialize(platform::SceneReader& reader) { reader.ReadRef("Text", Text); }

// ---- TimeTest ----

void TimeTest::Show(const std::string& text) {
    if (feedback) feedback->SetText(text);
}

// Used both for a new timer and for one left from an earlier session. The clock holds the task, so
// the lambda checks that this component still exists before it calls OnTimeUp.
void TimeTest::Schedule(platform::DateTime at) {
    auto* clock = Vuvod::TimeManager();
    if (!clock) {
        Log::Error("[TimeTest] No game clock in the scene.");
        return;
    }
    platform::Ref<TimeTest> self(this);
    clock->ScheduleNewTask([self] {
        if (self) self->OnTimeUp();
    }, at);
}

// Picks up a timer that was still pending when the last session ended: the key exists from
// SetTimer until OnTimeUp. A time that has passed meanwhile is handed to the clock like any other.
void TimeTest::Start() {
    if (!platform::Preferences::HasKey(prefKey)) return;
    const std::string stored = platform::Preferences::GetString(prefKey);
    // Must be able to read what DateTime::ToString wrote in SetTimer; if one format changes, so
    // must the other.
    const auto at = platform::DateTime::TryParse(stored);
    if (!at) {
        // A text that is no time cannot be scheduled; dropping it lets the next timer start clean.
        Log::Error("[TimeTest] The stored timer \"" + stored + "\" under \"" + prefKey + "\" is not a time; it is deleted.");
        platform::Preferences::DeleteKey(prefKey);
        return;
    }
    Schedule(*at);
}

void TimeTest::SetTimer() {
    // Taken from the game's clock, not DateTime::Now, because the task is scheduled on the game
    // clock: pressed at 10:00:00 game time, it is due at 10:00:05.
    const platform::DateTime at = Brackenfold::TimeManager::NTimeManager::CurrentTime().AddSeconds(5);
    Schedule(at);
    // Stored even when Schedule found no clock, so the next Start tries again.
    platform::Preferences::SetString(prefKey, at.ToString());
}

void TimeTest::OnTimeUp() {
    Show("Time Up");
    // Without this the next Start would schedule the finished timer once more.
    platform::Preferences::DeleteKey(prefKey);
}

namespace {
// Returns the names spelled as the enumerators are; eDayPeriods::none and any value without a case
// give "none".
std::string PeriodName(Brackenfold::TimeManager::eDayPeriods period) {
    using Brackenfold::TimeManager::eDayPeriods;
    switch (period) {
        case eDayPeriods::Sunrrise: return "Sunrrise";
        case eDayPeriods::Day: return "Day";
        case eDayPeriods::Night: return "Night";
        default: return "none";
    }
}
}  // namespace

void TimeTest::GetPeriodNameByBlock(int index) {
    if (auto* config = Brackenfold::TimeManager::NTimeManager::Config()) Show(PeriodName(config->GetPeriobByBlockIndex(index)));
}

// What is shown is the configuration's dayLenght(), not a count of days that have passed.
void TimeTest::GetTotalDays() {
    if (auto* config = Brackenfold::TimeManager::NTimeManager::Config()) Show(std::to_string(config->dayLenght()));
}

void TimeTest::GetArrangedInfo() {
    auto* config = Brackenfold::TimeManager::NTimeManager::Config();
    if (!config) return;
    // An entry can be empty; it is logged as "none", so the log keeps one line per entry and the
    // order of the list.
    for (const auto& entry : config->GetArrangedTimeDay()) Log::Info(PeriodName(entry ? entry->ownerPeriod : Brackenfold::TimeManager::eDayPeriods::none));
}

void TimeTest::GetCurrentBlock() {
    auto* config = Brackenfold::TimeManager::NTimeManager::Config();
    if (!config) return;
    // Two steps: the game time gives a block index, and the index gives the period, by the same
    // lookup that GetPeriodNameByBlock uses for a typed index.
    const int block = config->GetCurrentTimePeriod(Brackenfold::TimeManager::NTimeManager::CurrentTime());
    Log::Info("Curernt Block : " + std::to_string(block));
    Log::Info("Curren Period Name : " + PeriodName(config->GetPeriobByBlockIndex(block)));
}

void TimeTest::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("feedback", feedback);
    // The key comes from the scene, so two TimeTest components with the same prefKey share one
    // stored timer.
    reader.Read("prefKey", prefKey);
}

// ---- the ads buttons ----

namespace VuvodTests {
// Both buttons forward to the helpers that ManagersTest uses, so the log reads the same whichever
// component was pressed.
void test::onClickRewarded(const std::string& placementName) { ShowLoggedVideo(placementName); }
void test::onClickInstertitial() { LoadLoggedInterstitial(); }
}  // namespace VuvodTests

// ---- samples ----

void CustomInventoryDataExample::Read(const platform::AssetReader& reader) {
    // The base class reads its own fields first; without this call they would keep their defaults.
    InventoryData::Read(reader);
    reader.Read("hasIsNewProperty", hasIsNewProperty);
}

namespace Glimmerby {
// A sample hook that ignores its arguments. Products and services log the same word, so the log
// shows that a purchase happened but not which kind.
void testTradeScript::OnBuyProduct(Brackenfold::VuvodFramework::ProductObject&, Brackenfold::VuvodFramework::NStoreObject*, const std::vector<double>&,
                                   const std::vector<Brackenfold::VuvodFramework::NCurrency>&) {
    Log::Info("Buy");
}
void testTradeScript::OnBuyService(Brackenfold::VuvodFramework::ServiceObject&, Brackenfold::VuvodFramework::NStoreObject*, const std::vector<double>&,
                                   const std::vector<Brackenfold::VuvodFramework::NCurrency>&) {
    Log::Info("Buy");
}
}  // namespace Glimmerby

NH_REGISTER_COMPONENT(ManagersTest);
NH_REGISTER_COMPONENT(TestSaveManager);
NH_REGISTER_COMPONENT(LocalizationTest);
NH_REGISTER_COMPONENT(TimeTest);
// Registered under an explicit name, without the namespace. The same "test" is used in
// RegisterTestSceneMethods, and the two have to agree.
NH_REGISTER_COMPONENT_AS(VuvodTests::test, "test");
NH_REGISTER_ASSET(CustomInventoryDataExample);
NH_REGISTER_ASSET(ExampleInventoryItemData);
NH_REGISTER_TRADE_HOOK(Glimmerby::testTradeScript, "Glimmerby");
namespace {
// The methods the test scenes' buttons call.
void RegisterTestSceneMethods() {
    using platform::ArgType;
    using platform::ComponentRegistry;
    // Describes a single string argument, and is shared by all the methods below that take one.
    const std::vector<platform::MethodParam> text{{"value", ArgType::String, {}}};
    // One table per class and signature, because an initializer list holds a single
    // pointer-to-member type. A new button method goes into the table that matches its parameters,
    // and its string must equal the name the scene uses.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (ManagersTest::*)()>>{
             {"CallRateMePopup", &ManagersTest::CallRateMePopup}, {"CallNotification", &ManagersTest::CallNotification},
             {"TakeScreenshoot", &ManagersTest::TakeScreenshoot}, {"TakePortionShoot", &ManagersTest::TakePortionShoot},
             {"TakeSecondCameraShoot", &ManagersTest::TakeSecondCameraShoot}, {"StopAll", &ManagersTest::StopAll},
             {"PlayAdaptiveSoundOne", &ManagersTest::PlayAdaptiveSoundOne}, {"PlayAdaptiveTwo", &ManagersTest::PlayAdaptiveTwo},
             {"ShowInterstitial", &ManagersTest::ShowInterstitial}, {"ShowOfferwall", &ManagersTest::ShowOfferwall},
             {"OpenSimpleAlert", &ManagersTest::OpenSimpleAlert}, {"OpenConfirmAlert", &ManagersTest::OpenConfirmAlert},
             {"GetCountry", &ManagersTest::GetCountry}, {"TestSpawnParticles", &ManagersTest::TestSpawnParticles},
             {"LogLoginEvent", &ManagersTest::LogLoginEvent}, {"OnPasswordError", &ManagersTest::OnPasswordError}})
        ComponentRegistry::RegisterMethod("ManagersTest", name, fn);
    // These take the button's string argument, such as a music, placement or popup name, and so
    // are registered with the text descriptor.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (ManagersTest::*)(const std::string&)>>{
             {"PlayBGM", &ManagersTest::PlayBGM}, {"ShowVideoAd", &ManagersTest::ShowVideoAd}, {"OpenAlertByName", &ManagersTest::OpenAlertByName},
             {"OpenGeneralPopup", &ManagersTest::OpenGeneralPopup}})
        ComponentRegistry::RegisterMethod("ManagersTest", name, fn, text);
    ComponentRegistry::RegisterMethod("ManagersTest", "TestPointers", &ManagersTest::TestPointers, {{"status", ArgType::Bool, {}}});
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (TimeTest::*)()>>{
             {"SetTimer", &TimeTest::SetTimer}, {"GetTotalDays", &TimeTest::GetTotalDays}, {"GetArrangedInfo", &TimeTest::GetArrangedInfo},
             {"GetCurrentBlock", &TimeTest::GetCurrentBlock}})
        ComponentRegistry::RegisterMethod("TimeTest", name, fn);
    // Registered on its own because it is the one TimeTest method here with an argument, the block
    // index.
    ComponentRegistry::RegisterMethod("TimeTest", "GetPeriodNameByBlock", &TimeTest::GetPeriodNameByBlock, {{"index", ArgType::Int, {}}});
    ComponentRegistry::RegisterMethod("test", "onClickRewarded", &VuvodTests::test::onClickRewarded, text);
    ComponentRegistry::RegisterMethod("test", "onClickInstertitial", &VuvodTests::test::onClickInstertitial);
}
}  // namespace
// No other code in the file calls RegisterTestSceneMethods, so without this line the buttons would
// not find their methods.
NH_STATIC_INIT(&RegisterTestSceneMethods);
