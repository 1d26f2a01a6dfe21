/*
 * Runs the account screens: checks what was typed, locks the pressed button and turns the sign-in
 * service's events back into messages and usable buttons. AuthViewController picks the active
 * screen object; LoginView and RegisterView bind their buttons and the FirebaseManager events in
 * OnEnable, and those bindings last one enable period. A press runs a form check that yields a
 * localization key, empty meaning accepted: a key is shown as text, while an accepted form locks
 * the button until an event handler unlocks it. Both screens also start a coroutine that waits for
 * focus and then shows or hides the provider buttons by network state.
 */
#include "services/cloud/AuthViews.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/analytics/FirebaseManager.h"
#include "services/cloud/AuthProviders.h"
#include "services/cloud/CloudUtils.h"
#include "shell/localization/Localization.h"
#include "shell/localization/LocalizedTexts.h"

namespace VuvodFramework::VuvodFirebase::Authentication::View {

using Brackenfold::CentrilizedManager::CloudUtils;
using Brackenfold::CentrilizedManager::FirebaseManager;

namespace {

// A reference left unset reads as empty text, so the form checks report that field as empty
// instead of dereferencing null. The setters below skip an unset reference in the same way, which
// lets a scene leave out a widget.
std::string FieldText(const platform::Ref<platform::InputFieldBase>& field) { return field ? field->text() : std::string(); }

void ClearField(const platform::Ref<platform::InputFieldBase>& field) {
    if (field) field->SetText({});
}

void SetInteractable(const platform::Ref<platform::Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void SetLine(const platform::Ref<platform::TextGraphic>& line, const std::string& text) {
    if (line) line->SetText(text);
}

// The provider buttons show only while the network is reachable; otherwise the line says why.
void ApplyConnectivity(const platform::Ref<platform::TextGraphic>& line, const platform::Ref<platform::GameObject>& providers) {
    // Both branches write the line, so a reachable network also wipes whatever message stood
    // there. That is why the check runs when a screen opens or regains focus and not after a
    // failed sign-in, whose message would vanish.
    if (CloudUtils::InternetAvailable()) {
        SetLine(line, {});
        SetActive(providers, true);
    } else {
        SetLine(line, Lexmere::Localization::Get("internet_connection_error"));
        SetActive(providers, false);
    }
}

std::string EmailError(const std::string& email) {
    // Emptiness is tested before the format, so an untouched field gets its own message and not
    // the one for a malformed address.
    if (email.empty()) return "on_create_account_mail_empty";
    if (!CloudUtils::IsValidEmail(email)) return "on_create_account_invalid_mail";
    return {};
}

}  // namespace

// The first broken rule wins, so the order here decides which message appears: with both fields
// empty the result is "on_create_account_mail_empty", and the password is looked at once the
// address has passed.
std::string LoginFormError(const std::string& email, const std::string& password) {
    if (std::string e = EmailError(email); !e.empty()) return e;
    if (password.empty()) return "on_create_account_empty_pass";
    return {};
}

std::string RecoveryFormError(const std::string& email) { return EmailError(email); }

std::string RegisterFormError(const std::string& name, const std::string& email, const std::string& password) {
    // The name comes first, then the sign-in rules are reused, so a change to LoginFormError also
    // changes what the register form accepts.
    if (name.empty()) return "on_create_account_empty_name";
    return LoginFormError(email, password);
}

// ---- AuthViewController ----

void AuthViewController::OnEnable() {
    if (showLoginUIButton) ListenWhileEnabled(showLoginUIButton->onClick(), [this] { CheckLogged(); });
}

void AuthViewController::CheckLogged() {
    if (CloudUtils::IsUserAlreadyLogged()) {
        SwitchToCloudDataView();
        SetActive(cloudDataView, true);
    } else {
        SwitchToSignUpScreen();
        SetActive(registerView, true);
    }
}

// The other two screens are hidden before this one is shown, so the two sign-in forms are not
// active side by side. A new screen has to be switched off in each of the three Switch methods.
void AuthViewController::SwitchToSignUpScreen() {
    SetActive(signInView, false);
    SetActive(cloudDataView, false);
    SetActive(registerView, true);
}

void AuthViewController::SwitchToSignInScreen() {
    SetActive(registerView, false);
    SetActive(cloudDataView, false);
    SetActive(signInView, true);
}

void AuthViewController::SwitchToCloudDataView() {
    // Here the target is shown first and the others are hidden after it, the reverse of the two
    // methods above.
    SetActive(cloudDataView, true);
    SetActive(signInView, false);
    SetActive(registerView, false);
}

// The keys are the names under which the scene stores the references, so a member renamed in code
// still has to be read by its stored key.
void AuthViewController::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("signInView", signInView);
    reader.ReadRef("registerView", registerView);
    reader.ReadRef("cloudDataView", cloudDataView);
    reader.ReadRef("showLoginUIButton", showLoginUIButton);
}

// ---- LoginView ----

void LoginView::Awake() {
    // The Apple button stays visible on IPhonePlayer and is hidden on the other platforms. A
    // missing button becomes an empty reference, which SetActive ignores.
    SetActive(platform::Ref<platform::GameObject>(loginWithAppleButton ? loginWithAppleButton->gameObject() : nullptr),
              platform::Application::platform() == platform::RuntimePlatform::IPhonePlayer);
}

void LoginView::OnEnable() {
    ClearMessage();
    // The address and password of an earlier visit are wiped each time the screen opens, before
    // the end-edit listener is bound, so this clearing does not reach OnEndEmailInsert through a
    // binding of this enable period.
    ClearField(emailField);
    ClearField(passwordField);
    if (emailField) ListenWhileEnabled(emailField->onEndEdit(), [this](const std::string& text) { OnEndEmailInsert(text); });
    if (loginButton) ListenWhileEnabled(loginButton->onClick(), [this] { OnEmailAndPasswordLoginButton(); });
    if (loginWithGoogleButton) ListenWhileEnabled(loginWithGoogleButton->onClick(), [this] { OnLoginWithGoogleButton(); });
    if (loginWithAppleButton) ListenWhileEnabled(loginWithAppleButton->onClick(), [this] { OnLoginWithAppleButton(); });
    if (recoverPassButton) ListenWhileEnabled(recoverPassButton->onClick(), [this] { OnSentPasswordMail(); });
    FirebaseManager* facade = FirebaseManager::Instance();
    // These handlers take no data from the events; they use them as signals for what to show and
    // which button to unlock.
    ListenWhileEnabled(facade->OnLoginSuccess, [this] { OnSignIn(); });
    ListenWhileEnabled(facade->AuthOnSignInCancel, [this](const void*) { OnSignInCancel(); });
    ListenWhileEnabled(facade->AuthOnSignInFailure, [this](const void*) { OnSignInFailure(); });
    ListenWhileEnabled(facade->OnMailSent, [this](const void*) { OnRecoveryPass(); });
    ListenWhileEnabled(facade->OnFailedMSG, [this](const void*) { OnFailed(); });
    // Set before the coroutine starts, as CheckConnectivity waits on this flag and would otherwise
    // stay parked until a focus event arrived.
    isInFocus = true;
    StartCoroutine(CheckConnectivity());
}

void LoginView::OnDisable() {
    // The bindings end with the enable period. A login button left waiting for an answer that never came
    // is usable again when the screen opens next.
    if (loginButton) {
        loginButton->SetEnabled(true);
        loginButton->SetInteractable(true);
    }
}

void LoginView::OnApplicationFocus(bool hasFocus) {
    isInFocus = hasFocus;
    // Started on losing focus, not on gaining it: the coroutine parks on isInFocus and goes on
    // when focus returns, so the network state is read after the player is back, perhaps from the
    // system's network settings. The hierarchy test keeps a hidden screen from starting a
    // coroutine.
    if (!hasFocus && gameObject()->activeInHierarchy()) StartCoroutine(CheckConnectivity());
}

platform::Routine LoginView::CheckConnectivity() {
    co_await platform::WaitUntil{[this] { return isInFocus; }};
    ApplyConnectivity(errorMessageTxt, rrssButtons);
}

void LoginView::ShowMessage(const std::string& key) { SetLine(errorMessageTxt, Lexmere::Localization::Get(key)); }
void LoginView::ClearMessage() { SetLine(errorMessageTxt, {}); }

void LoginView::OnEmailAndPasswordLoginButton() {
    // The old message goes first, so an accepted form does not leave the previous error on screen.
    // A rejected form returns before the lock below, and the player can correct the text and press
    // again at once.
    ClearMessage();
    if (std::string error = LoginFormError(FieldText(emailField), FieldText(passwordField)); !error.empty()) {
        ShowMessage(error);
        return;
    }
    // The sign-in request belongs to the provider; the button waits for the facade's answer.
    SetInteractable(loginButton, false);
}

void LoginView::OnSentPasswordMail() {
    // Shows a message for a missing or malformed address and is silent for an accepted one; the
    // confirmation comes later, when the facade raises OnMailSent and OnRecoveryPass runs.
    if (std::string error = RecoveryFormError(FieldText(emailField)); !error.empty()) ShowMessage(error);
}

void LoginView::OnEndEmailInsert(const std::string& text) {
    if (text.empty() || !recoverPassButton) return;
    // Removing before adding keeps a single binding however often the address is edited: three
    // edits still give one call per click. It also brings the button back to life after
    // OnRecoveryPass has stripped its listener. An empty address leaves the bindings as they are.
    recoverPassButton->onClick().RemoveAllListeners();
    ListenWhileEnabled(recoverPassButton->onClick(), [this] { OnSentPasswordMail(); });
}

void LoginView::OnLoginWithGoogleButton() {
    ClearMessage();
    auto provider = VuvodAuthenticationManager::Instance()->GoogleAuthenticationManager();
    if (!provider) return;
    // The callback holds its own copy of the button reference and not the view, so it does not
    // touch LoginView if the answer comes after the screen has closed.
    platform::Ref<platform::Button> google = loginWithGoogleButton;
    provider->SignInWithGoogle(errorMessageTxt ? errorMessageTxt->text() : std::string(), [google] { SetInteractable(google, true); });
}

void LoginView::OnSignIn() {
    platform::Log::Error("Sign In");
    SetInteractable(loginButton, true);
}

void LoginView::OnSignInCancel() {
    ShowMessage("on_login_canceled");
    SetInteractable(loginAsGuestButton, true);
    SetInteractable(loginButton, true);
}

void LoginView::OnSignInFailure() {
    ShowMessage("on_login_failed");
    SetInteractable(loginAsGuestButton, true);
    SetInteractable(loginButton, true);
}

void LoginView::OnRecoveryPass() {
    SetActive(passMsg, true);
    // Once the mail is out, further clicks do nothing until the player finishes editing a
    // non-empty address or the screen is opened again, as both bind the button anew.
    if (recoverPassButton) recoverPassButton->onClick().RemoveAllListeners();
    if (recoverPassTxt)
        if (auto* localized = recoverPassTxt->GetComponent<Lexmere::LocalizedText>()) localized->SetKey("on_recovery_pass");
    ClearMessage();
}

// Unlocks the button without writing a message, so the text already on the line stays.
// RegisterView listens to the same event, and each view frees its own button.
void LoginView::OnFailed() { SetInteractable(loginButton, true); }

void LoginView::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("errorMessageTxt", errorMessageTxt);
    reader.ReadRef("recoverPassTxt", recoverPassTxt);
    reader.ReadRef("emailField", emailField);
    reader.ReadRef("passwordField", passwordField);
    reader.ReadRef("loginButton", loginButton);
    reader.ReadRef("loginAsGuestButton", loginAsGuestButton);
    reader.ReadRef("loginWithGoogleButton", loginWithGoogleButton);
    reader.ReadRef("loginWithAppleButton", loginWithAppleButton);
    reader.ReadRef("recoverPassButton", recoverPassButton);
    reader.ReadRef("rrssButtons", rrssButtons);
    reader.ReadRef("passMsg", passMsg);
}

// ---- RegisterView ----

void RegisterView::OnEnable() {
    SetLine(errorMessage, {});
    // The unlock happens on opening, where LoginView does it on closing; either way a request that
    // was never answered does not leave the button locked on the next visit.
    SetInteractable(createAccountButton, true);
    // The typed name stays.
    ClearField(emailField);
    ClearField(passwordField);
    if (createAccountButton) ListenWhileEnabled(createAccountButton->onClick(), [this] { OnCreateAccountButton(); });
    if (backToLoginButton)
        ListenWhileEnabled(backToLoginButton->onClick(), [this] {
            // The controller is looked up at the moment of the click, and without one the click
            // has no effect.
            if (AuthViewController* controller = authViewController.Get()) controller->SwitchToSignInScreen();
        });
    FirebaseManager* facade = FirebaseManager::Instance();
    ListenWhileEnabled(facade->AuthOnCreateFailure, [this](const void*) { OnCreateFailure(); });
    ListenWhileEnabled(facade->AuthOnCreateCancel, [this](const void*) { OnCreateCancel(); });
    ListenWhileEnabled(facade->OnFailedMSG, [this](const void*) { OnFailed(); });
    isInFocus = true;
    StartCoroutine(CheckConnectivity());
}

platform::Routine RegisterView::CheckConnectivity() {
    // This view has no focus handler, so the flag set in OnEnable stays true and the check runs
    // once for each time the screen opens.
    co_await platform::WaitUntil{[this] { return isInFocus; }};
    ApplyConnectivity(errorMessage, rrssButtons);
}

void RegisterView::ShowMessage(const std::string& key) { SetLine(errorMessage, Lexmere::Localization::Get(key)); }

void RegisterView::OnCreateAccountButton() {
    SetLine(errorMessage, {});
    if (std::string error = RegisterFormError(FieldText(displayNameField), FieldText(emailField), FieldText(passwordField));
        !error.empty()) {
        ShowMessage(error);
        return;
    }
    // Reached with an accepted form. OnCreateFailure, OnCreateCancel and OnFailed unlock the
    // button again, as does reopening the screen.
    SetInteractable(createAccountButton, false);
}

void RegisterView::OnCreateFailure() {
    ShowMessage("on_create_failure");
    SetInteractable(createAccountButton, true);
}

void RegisterView::OnCreateCancel() {
    ShowMessage("on_create_cancel");
    SetInteractable(createAccountButton, true);
}

void RegisterView::OnFailed() { SetInteractable(createAccountButton, true); }

void RegisterView::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("errorMessage", errorMessage);
    reader.ReadRef("displayNameField", displayNameField);
    reader.ReadRef("emailField", emailField);
    reader.ReadRef("passwordField", passwordField);
    reader.ReadRef("rrssButtons", rrssButtons);
    reader.ReadRef("createAccountButton", createAccountButton);
    reader.ReadRef("backToLoginButton", backToLoginButton);
    reader.ReadRef("authViewController", authViewController);
}

NH_REGISTER_COMPONENT(AuthViewController);
NH_REGISTER_COMPONENT(LoginView);
NH_REGISTER_COMPONENT(RegisterView);

}  // namespace VuvodFramework::VuvodFirebase::Authentication::View
