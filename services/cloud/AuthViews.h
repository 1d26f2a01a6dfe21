#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace platform {
class Button;
class InputFieldBase;
class TextGraphic;
class Text;
}  // namespace platform

namespace VuvodFramework::VuvodFirebase::Authentication::View {

// Switches between the three account screens: sign-in, register and the account's cloud data.
class AuthViewController : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> signInView;
    platform::Ref<platform::GameObject> registerView;
    platform::Ref<platform::GameObject> cloudDataView;
    platform::Ref<platform::Button> showLoginUIButton;

    // The account screen for a remembered sign-in, else the register screen.
    void CheckLogged();
    void SwitchToSignUpScreen();
    void SwitchToSignInScreen();
    void SwitchToCloudDataView();

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// The sign-in screen: e-mail and password, the password-reset mail and the provider buttons. It checks
// what was typed and waits for the sign-in service's answers through the remote-services facade; the
// provider buttons show only while the network is reachable.
class LoginView : public platform::Behaviour {
public:
    platform::Ref<platform::TextGraphic> errorMessageTxt;
    platform::Ref<platform::Text> recoverPassTxt;
    platform::Ref<platform::InputFieldBase> emailField;
    platform::Ref<platform::InputFieldBase> passwordField;
    platform::Ref<platform::Button> loginButton;
    platform::Ref<platform::Button> loginAsGuestButton;
    platform::Ref<platform::Button> loginWithGoogleButton;
    platform::Ref<platform::Button> loginWithAppleButton;
    platform::Ref<platform::Button> recoverPassButton;
    platform::Ref<platform::GameObject> rrssButtons;
    platform::Ref<platform::GameObject> passMsg;
    bool isInFocus = false;

    void OnEmailAndPasswordLoginButton();
    void OnSentPasswordMail();
    void OnEndEmailInsert(const std::string& text);
    void OnLoginWithGoogleButton();
    void OnLoginWithAppleButton() {}
    void OnSignIn();
    void OnSignInCancel();
    void OnSignInFailure();
    void OnRecoveryPass();
    void OnFailed();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ShowMessage(const std::string& key);
    void ClearMessage();
    platform::Routine CheckConnectivity();
};

// The register screen: display name, e-mail and password.
class RegisterView : public platform::Behaviour {
public:
    platform::Ref<platform::TextGraphic> errorMessage;
    platform::Ref<platform::InputFieldBase> displayNameField;
    platform::Ref<platform::InputFieldBase> emailField;
    platform::Ref<platform::InputFieldBase> passwordField;
    platform::Ref<platform::GameObject> rrssButtons;
    platform::Ref<platform::Button> createAccountButton;
    platform::Ref<platform::Button> backToLoginButton;
    platform::Ref<AuthViewController> authViewController;
    bool isInFocus = false;

    void OnCreateAccountButton();
    void OnCreateFailure();
    void OnCreateCancel();
    void OnFailed();

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ShowMessage(const std::string& key);
    platform::Routine CheckConnectivity();
};

// The message key of the first rule a sign-in form breaks, or "" when it passes (checks of the
// register form: name, e-mail, password; of the login form: e-mail, password; of the reset mail: e-mail).
std::string LoginFormError(const std::string& email, const std::string& password);
std::string RecoveryFormError(const std::string& email);
std::string RegisterFormError(const std::string& name, const std::string& email, const std::string& password);

}  // namespace VuvodFramework::VuvodFirebase::Authentication::View
