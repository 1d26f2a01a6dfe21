/*
 * Turns the outcome of an authentication task into a player message, log lines and events on the
 * owning FirebaseManager. Both HandleServerCommunicationErrors overloads end in Report, which
 * picks the cancel, failure or success path from the task's status. Only the overload for
 * AuthResult first translates an error code through FirebaseErrorMSG.
 */
#include "services/analytics/FirebaseErrorHandler.h"

#include "platform/system/Log.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/localization/Localization.h"

namespace Brackenfold::CentrilizedManager {

using platform::Log;
using platform::sdk::AuthError;

FirebaseErrorHandler::FirebaseErrorHandler(FirebaseManager* owner) : _owner(owner) {}

// For a code without a case, msg keeps what the caller passed in and the error's name goes out as
// a CloudException event. That incoming text is then stored in errorMessage like any other.
void FirebaseErrorHandler::FirebaseErrorMSG(AuthError error, std::string& msg) {
    const std::string name = platform::sdk::AuthErrorName(error);
    Log::Error(name);
    switch (error) {
        case AuthError::Failure: msg = Lexmere::Localization::Get("on_login_failed"); break;
        case AuthError::AccountExistsWithDifferentCredentials: msg = "PENDING LOCALIZATION: Ya existe la cuenta con credenciales diferentes"; break;
        case AuthError::EmailAlreadyInUse: msg = Lexmere::Localization::Get("on_email_in_use"); break;
        case AuthError::RequiresRecentLogin: msg = "PENDING LOCALIZATION: Esta operaci\xC3\xB3n es muy sensible, es necesario relogear"; break;
        case AuthError::InvalidEmail: msg = Lexmere::Localization::Get("on_create_account_invalid_mail"); break;
        case AuthError::WrongPassword: msg = Lexmere::Localization::Get("on_wrong_password"); break;
        case AuthError::UserNotFound: msg = Lexmere::Localization::Get("on_account_dont_exist"); break;
        case AuthError::ProviderAlreadyLinked: msg = "PENDING LOCALIZATION: La cuenta ingresada ya ha sido linkeada a otra cuenta"; break;
        case AuthError::WeakPassword: msg = Lexmere::Localization::Get("on_weak_password"); break;
        case AuthError::MissingEmail: msg = Lexmere::Localization::Get("on_create_account_mail_empty"); break;
        case AuthError::MissingPassword: msg = Lexmere::Localization::Get("on_create_account_empty_pass"); break;
        case AuthError::Cancelled: msg = Lexmere::Localization::Get("on_login_canceled"); break;
        default: FirebaseManager::SendEvents("CloudException", {{"Exception", name}}); break;
    }
    // Set before the events are raised, so a listener that reads errorMessage finds the new text.
    // OnDeleteError gets the error's name, not the message, whatever the code was.
    errorMessage = msg;
    if (OnDeleteError.ListenerCount() > 0) OnDeleteError.Raise(name);
    if (FirebaseManager* owner = _owner.Get()) owner->OnFailedMSG.Raise(this);
}

void FirebaseErrorHandler::HandleServerCommunicationErrors(const platform::sdk::AuthResult& task, const std::string& methodName, std::string& msg) {
    // The message is worked out before Report runs, so OnFailedMSG is raised ahead of the owner's
    // cancel or failure event.
    if (task.status != platform::TaskStatus::Completed && task.error != AuthError::None) {
        FirebaseErrorMSG(task.error, msg);
        Log::Error("AuthError." + platform::sdk::AuthErrorName(task.error) + ": ");
    }
    Report(task.status, task.message, methodName);
}

// This kind of task brings error texts and no code, so the message argument stays untouched. The
// texts are joined for the log: "a" and "b" become "a; b".
void FirebaseErrorHandler::HandleServerCommunicationErrors(const platform::TaskResult<bool>& task, const std::string& methodName, std::string&) {
    std::string errors;
    for (const auto& e : task.errors) errors += (errors.empty() ? "" : "; ") + e;
    Report(task.status, errors, methodName);
}

// Cancel and failure return early, so OnSecondLogin is raised just for the remaining statuses.
// Without an owner the log line is still written and only the owner's event is left out.
void FirebaseErrorHandler::Report(platform::TaskStatus status, const std::string& errorText, const std::string& methodName) {
    FirebaseManager* owner = _owner.Get();
    if (status == platform::TaskStatus::Canceled) {
        Log::Warning(methodName + " was canceled.");
        if (owner) owner->RaiseAuthOnSignInCancel(this);
        return;
    }
    if (status == platform::TaskStatus::Faulted) {
        Log::Warning(methodName + " encountered an error: " + errorText);
        if (owner) owner->RaiseAuthOnSignInFailure(this);
        return;
    }
    Log::Info(" --- task.IsCompleted ---");
    OnSecondLogin.Raise();
    Log::Info(methodName + " will continue in AuthStateChanged()");
}

// Clearing the events drops their listeners, which have to subscribe again afterwards.
void FirebaseErrorHandler::ResetStatics() {
    errorMessage.clear();
    OnSecondLogin.Clear();
    OnDeleteError.Clear();
}

}  // namespace Brackenfold::CentrilizedManager
