// The account screens and the conflict view in their test scene: what they check, what they show and
// how they follow the sign-in service and the cloud manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/device/Network.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/BackendAuth.h"
#include "platform/sdk/Callbacks.h"
#include "platform/system/MainThread.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/analytics/FirebaseManager.h"
#include "services/cloud/AuthViews.h"
#include "services/cloud/CloudDataView.h"
#include "services/cloud/CloudDifferenceManager.h"
#include "services/cloud/CloudTesting.h"
#include "shell/localization/Localization.h"
#include "shell/localization/LocalizedTexts.h"

using namespace platform;
using Brackenfold::CentrilizedManager::FirebaseManager;
using Brackenfold::VuvodFramework::SaveManager;
using Lexmere::Localization;
using namespace VuvodFramework::VuvodFirebase;
using Authentication::View::AuthViewController;
using Authentication::View::LoginView;
using Authentication::View::RegisterView;

namespace {

// The soft currency's variable, defined by the scene's save data; setting it to 40 shows as the
// "x40" row on the account screen.
constexpr const char* kSoft = "6f1d2c3a-8b4e-4f5a-9c7d-0e1f2a3b4c5d";

// Works on the loaded scene through object paths. A test calls Load() first, since auth is null
// until then and the helpers look their objects up in that scene.
struct CloudViewsTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    AuthViewController* auth = nullptr;

    void Load(RuntimePlatform platform = RuntimePlatform::Android) {
        // Set before the scene loads, so that the views find the wanted platform when they start.
        Application::SetPlatform(platform);
        world.clock().SetUtc(DateTime(2026, 12, 30, 9, 5, 0));
        ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/CloudTest").IsValid());
        auth = Get<AuthViewController>("Canvas/Auth");
        ASSERT_NE(auth, nullptr);
    }
    // Inactive objects too.
    static GameObject* Part(const std::string& path) {
        // Splits off the root, which is found by name, and walks the rest through its transform,
        // which also reaches inactive children. "Canvas/Auth/SignIn" becomes "Canvas" and
        // "Auth/SignIn". A path without a slash is the root itself, and a missing object gives
        // null.
        const auto slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    template <typename T>
    static T* Get(const std::string& path) {
        GameObject* g = Part(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // Uses the component without a null check, as Type() does, so the path must name an object
    // that has one.
    static std::string Shown(const std::string& path) { return Get<Text>(path)->text(); }
    static void Type(const std::string& path, const std::string& text) { Get<InputField>(path)->SetText(text); }
    // Lists the rows in child order and leaves out inactive ones, so the result is what the player
    // sees. Each active row needs a child "Value" with a Text.
    static std::vector<std::string> Rows(const std::string& container) {
        std::vector<std::string> rows;
        for (Transform* child : Part(container)->transform()->Children())
            if (child->gameObject()->activeSelf()) rows.push_back(child->Find("Value")->GetComponent<Text>()->text());
        return rows;
    }
    FirebaseManager* Facade() {
        FirebaseManager* facade = FirebaseManager::Instance();
        world.Step(2);  // its start makes the sign-in error handler
        return facade;
    }
};

TEST_F(CloudViewsTest, TheLoginFormShowsTheFirstProblemAndWaitsForTheSignInAnswer) {
    Load();
    auth->SwitchToSignInScreen();
    auto* login = Get<Button>("Canvas/Auth/SignIn/Login");
    struct Case {
        const char* email;
        const char* password;
        const char* key;  // "": the form passes
    };
    // The e-mail field takes only the characters of an address; what it lets through is checked whole.
    for (const Case& c : {Case{"", "", "on_create_account_mail_empty"}, {"bob@@inn.example", "pw", "on_create_account_invalid_mail"},
                          {"bob.@inn.example", "", "on_create_account_invalid_mail"}, {"bob@inn.example", "", "on_create_account_empty_pass"},
                          {"bob@inn.example", "pw", ""}}) {
        SCOPED_TRACE(c.email);
        // Goes through the input field and its character filter, unlike the direct LoginFormError
        // calls further down, which show what the form check itself refuses.
        Type("Canvas/Auth/SignIn/Email", c.email);
        Type("Canvas/Auth/SignIn/Password", c.password);
        login->Press();
        EXPECT_EQ(Shown("Canvas/Auth/SignIn/Message"), *c.key ? Localization::Get(c.key) : "");
        // A refused form leaves the button usable; a passing one disables it until an answer
        // comes. The passing case is last, and the answers below are what enable the button again.
        EXPECT_EQ(login->interactable(), *c.key != 0);
    }

    // Typed elsewhere (a pasted text), an address with a display name or blanks is refused too.
    EXPECT_EQ(Authentication::View::LoginFormError("Bob <bob@inn.example>", "pw"), "on_create_account_invalid_mail");
    EXPECT_EQ(Authentication::View::LoginFormError(" bob@inn.example", "pw"), "on_create_account_invalid_mail");

    // The sign-in service's answers come back through the facade, on the main thread.
    FirebaseManager* facade = Facade();
    auto* handler = facade->GetFirebaseErrorHandler();
    ASSERT_NE(handler, nullptr);
    auto& service = sdk::BackendAuth::Get();
    // The queued answers are used in order, so the canceled one is handled second and its text is
    // the one left on the screen.
    service.Answers().Queue("SignIn", sdk::Answer::Failure(static_cast<int>(sdk::AuthError::WrongPassword), "wrong"));
    service.Answers().Queue("SignIn", sdk::Answer::Failure(0, "canceled"));
    std::string msg;
    for (int i = 0; i < 2; ++i)
        service.SignInWithEmailAndPassword("bob@inn.example", "pw", [&](const sdk::AuthResult& r) {
            // The result is copied into the posted task because the task runs in Drain(), after
            // this callback has returned. The handler and msg are taken by reference and live
            // until then.
            MainThread::Post([&, r] { handler->HandleServerCommunicationErrors(r, "SignIn", msg); });
        });
    // The order is fixed: delivering runs the service's callbacks, which only post, and draining
    // then runs the posted handlers. Drained first, the queue would still be empty.
    sdk::Callbacks::DeliverAll();
    MainThread::Drain();
    EXPECT_EQ(Shown("Canvas/Auth/SignIn/Message"), Localization::Get("on_login_canceled"));
    EXPECT_TRUE(login->interactable());
    EXPECT_TRUE(log.ContainsSubstring("SignIn encountered an error"));

    // The reset mail: the notice, the recovery label's new key, no further sends.
    Type("Canvas/Auth/SignIn/Email", "");
    Get<Button>("Canvas/Auth/SignIn/Recover")->Press();
    EXPECT_EQ(Shown("Canvas/Auth/SignIn/Message"), Localization::Get("on_create_account_mail_empty"));
    // Stands for the service's report that the mail went out; the view reacts to the event alone,
    // so no mail is requested here. The earlier message about the empty address is cleared by it.
    facade->OnMailSent.Raise(nullptr);
    EXPECT_TRUE(Part("Canvas/Auth/SignIn/PassMsg")->activeSelf());
    EXPECT_EQ(Get<Lexmere::LocalizedText>("Canvas/Auth/SignIn/Recover/Label")->Key(), "on_recovery_pass");
    EXPECT_EQ(Shown("Canvas/Auth/SignIn/Message"), "");

    // A login left waiting is usable again when the screen opens next.
    Type("Canvas/Auth/SignIn/Email", "bob@inn.example");
    Type("Canvas/Auth/SignIn/Password", "pw");
    login->Press();
    EXPECT_FALSE(login->interactable());
    // Leaving for the other screen and returning makes the form fresh: the button is enabled again
    // although no answer came, and the typed address is gone.
    auth->SwitchToSignUpScreen();
    auth->SwitchToSignInScreen();
    EXPECT_TRUE(login->interactable());
    EXPECT_EQ(Get<InputField>("Canvas/Auth/SignIn/Email")->text(), "");
    facade->RaiseEventOnLoginSuccess();
    EXPECT_TRUE(log.Contains("Sign In"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("pw\""), std::string::npos) << line;
}

TEST_F(CloudViewsTest, TheRegisterFormChecksTheNameFirstAndKeepsItAcrossVisits) {
    Load();
    auth->showLoginUIButton->Press();  // nobody signed in: the register screen
    ASSERT_TRUE(Part("Canvas/Auth/Register")->activeSelf());
    EXPECT_FALSE(Part("Canvas/Auth/SignIn")->activeSelf());
    auto* create = Get<Button>("Canvas/Auth/Register/Create");
    // All fields are empty at this point, so three problems exist and the name's is the one shown.
    // The button stays usable for the next try.
    create->Press();
    EXPECT_EQ(Shown("Canvas/Auth/Register/Message"), Localization::Get("on_create_account_empty_name"));
    EXPECT_TRUE(create->interactable());

    Type("Canvas/Auth/Register/Name", "Mo");
    Type("Canvas/Auth/Register/Email", "mo@inn.example");
    Type("Canvas/Auth/Register/Password", "pw");
    create->Press();
    EXPECT_EQ(Shown("Canvas/Auth/Register/Message"), "");
    EXPECT_FALSE(create->interactable());
    // A failed creation is the answer the disabled button waits for: it shows the failure text and
    // enables the button again.
    Facade()->AuthOnCreateFailure.Raise(nullptr);
    EXPECT_EQ(Shown("Canvas/Auth/Register/Message"), Localization::Get("on_create_failure"));
    EXPECT_TRUE(create->interactable());

    Get<Button>("Canvas/Auth/Register/Back")->Press();
    EXPECT_TRUE(Part("Canvas/Auth/SignIn")->activeSelf());
    EXPECT_FALSE(Part("Canvas/Auth/Register")->activeSelf());
    auth->SwitchToSignUpScreen();
    // Of the three fields the name alone survives the change of screens; the mail and the password
    // have to be typed again.
    EXPECT_EQ(Get<InputField>("Canvas/Auth/Register/Name")->text(), "Mo");
    EXPECT_EQ(Get<InputField>("Canvas/Auth/Register/Email")->text(), "");
    EXPECT_EQ(Get<InputField>("Canvas/Auth/Register/Password")->text(), "");

    // A remembered Google sign-in leads to the account screen.
    Preferences::SetInt("IsAlreadyLoggedWithGoogle", 1);
    auth->CheckLogged();
    EXPECT_TRUE(Part("Canvas/Auth/CloudData")->activeSelf());
    EXPECT_FALSE(Part("Canvas/Auth/Register")->activeSelf());
}

TEST_F(CloudViewsTest, TheProviderButtonsFollowThePlatformAndTheNetwork) {
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
        SCOPED_TRACE(ToString(platform));
        // Gives each platform its own world before the scene is loaded for it.
        testkit::World fresh;
        Load(platform);
        auth->SwitchToSignInScreen();
        // The Apple button is expected on the iPhone alone, the Google button on both platforms.
        EXPECT_EQ(Part("Canvas/Auth/SignIn/Providers/Apple")->activeSelf(), platform == RuntimePlatform::IPhonePlayer);
        EXPECT_TRUE(Part("Canvas/Auth/SignIn/Providers/Google")->activeSelf());
    }

    Load();
    auth->SwitchToSignInScreen();
    world.Step();
    EXPECT_TRUE(Part("Canvas/Auth/SignIn/Providers")->activeSelf());
    // The player leaves, the network goes, the player comes back.
    world.engine().SendApplicationFocus(false);
    // Changed while the application is without focus. The three steps that follow would be time
    // enough to notice it, so the buttons that are still shown prove that the check rests.
    device::Network::SetReachability(device::NetworkReachability::NotReachable);
    world.Step(3);
    EXPECT_TRUE(Part("Canvas/Auth/SignIn/Providers")->activeSelf()) << "nothing is checked while away";
    world.engine().SendApplicationFocus(true);
    // The check resumes with the focus and runs during the frames, so steps are needed before the
    // buttons hide and the connection message appears.
    world.Step(2);
    EXPECT_FALSE(Part("Canvas/Auth/SignIn/Providers")->activeSelf());
    EXPECT_EQ(Shown("Canvas/Auth/SignIn/Message"), Localization::Get("internet_connection_error"));
    // The register screen checks when it opens.
    auth->SwitchToSignUpScreen();
    world.Step();
    EXPECT_FALSE(Part("Canvas/Auth/Register/Providers")->activeSelf());
    // Reachability is set through a static call and is put back before the test ends.
    device::Network::Reset();
}

TEST_F(CloudViewsTest, TheAccountScreenDownloadsAfterSignInAndOffersTheConflict) {
    Load();
    auto provider = std::make_shared<cloudtest::FakeCloud>();
    auto* manager = Cloud::CloudManager::Instance();
    manager->SetAuthClass(provider);
    // With the Apple id stored, the manager keeps the provider set above; a Google id would make
    // it resolve another one.
    Preferences::SetString(Cloud::CloudManager::AuthProviderKey, "apple.com");
    SaveManager::SetPersistentVariable<double>(kSoft, 40.0);
    // The values are in the order of the local list, soft currency first: 100 and 3 against the
    // local 40 and 0. The local save has no date yet, so the cloud is later and differs, which
    // makes a conflict.
    provider->stored = cloudtest::OtherDevice(DateTime(2026, 12, 29).Ticks(), {"100", "3"});
    std::vector<Brackenfold::CentrilizedManager::CloudUploadStatus> statuses;
    Cloud::CloudManager::OnUploadStatusChanged.Subscribe([&](auto s) { statuses.push_back(s); });

    auth->SwitchToCloudDataView();
    // Raised after the account screen is open, since it is this screen that answers the sign-in
    // with a download.
    Facade()->RaiseEventOnLoginSuccess();
    world.Step();
    // This is the clock's time set in Load(), not the cloud save's date of the day before.
    EXPECT_EQ(Shown("Canvas/Auth/CloudData/Date"), "12/30/2026 09:05:00");
    const std::string soft = Localization::Get("SoftCurrency"), hard = Localization::Get("HardCurrency");
    EXPECT_EQ(Rows("Canvas/Auth/CloudData/Content"), (std::vector<std::string>{"x40 " + soft, "x0 " + hard}));
    // The conflict: the cloud side's values with the local names.
    ASSERT_TRUE(Part("Canvas/Conflict")->activeSelf());
    // OtherDevice leaves ids and names blank, so the rows can get their names only from the local
    // items at the same positions.
    EXPECT_EQ(Rows("Canvas/Conflict/Cloud"), (std::vector<std::string>{"x100 " + soft, "x3 " + hard}));
    EXPECT_EQ(Rows("Canvas/Conflict/Local"), (std::vector<std::string>{"x40 " + soft, "x0 " + hard}));
    EXPECT_FALSE(manager->CanUpload());

    // Keeping the local save is denied until a new check; the view closes and the list is drawn again.
    Get<Button>("Canvas/Conflict/KeepLocal")->Press();
    // Lets a frame pass so that the closed view and the redrawn list can be checked.
    world.Step();
    EXPECT_FALSE(Part("Canvas/Conflict")->activeSelf());
    EXPECT_EQ(statuses.back(), Brackenfold::CentrilizedManager::CloudUploadStatus::UploadDenied);
    EXPECT_EQ(Rows("Canvas/Auth/CloudData/Content").size(), 2u);
    // The choice did not open uploads, so the button's request also ends before it reaches the
    // provider.
    Get<Button>("Canvas/Auth/CloudData/Upload")->Press();
    EXPECT_TRUE(provider->uploads.empty());

    Get<Button>("Canvas/Auth/CloudData/Delete")->Press();
    // The delete reaches the FakeCloud because the stored Apple id left it in place.
    EXPECT_EQ(provider->deletes, 1);
    Get<Button>("Canvas/Auth/CloudData/Logout")->Press();
    // Logging out clears the checked mark, so the next sign-in compares the saves again, and the
    // player is taken back to the register screen.
    EXPECT_FALSE(manager->SaveChecked());
    EXPECT_TRUE(Part("Canvas/Auth/Register")->activeSelf());
    EXPECT_FALSE(Part("Canvas/Auth/CloudData")->activeSelf());
}

}  // namespace
