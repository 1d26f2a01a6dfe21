/*
 * Plays the sign-in service from scripted answers: a request is recorded, then Respond draws the
 * next answer for its operation name and queues the result for a worker thread. Failures, the user
 * and its uid are settled during the call, but the signed-in user changes only when the delivery
 * runs, so CurrentUser still shows the old state right after a request returns. SignOut is the
 * exception and clears the user at once. The mutex guards the current user, the prepared next user
 * and the uid counter, and is released before StateChanged or a callback runs.
 */
#include "platform/sdk/BackendAuth.h"

namespace platform::sdk {

std::string AuthErrorName(AuthError error) {
    switch (error) {
        case AuthError::None: return "None";
        case AuthError::Failure: return "Failure";
        case AuthError::AccountExistsWithDifferentCredentials: return "AccountExistsWithDifferentCredentials";
        case AuthError::EmailAlreadyInUse: return "EmailAlreadyInUse";
        case AuthError::RequiresRecentLogin: return "RequiresRecentLogin";
        case AuthError::InvalidEmail: return "InvalidEmail";
        case AuthError::WrongPassword: return "WrongPassword";
        case AuthError::UserNotFound: return "UserNotFound";
        case AuthError::ProviderAlreadyLinked: return "ProviderAlreadyLinked";
        case AuthError::WeakPassword: return "WeakPassword";
        case AuthError::MissingEmail: return "MissingEmail";
        case AuthError::MissingPassword: return "MissingPassword";
        case AuthError::Cancelled: return "Cancelled";
    }
    // Reached when a number was cast to AuthError without matching an enumerator, which Respond
    // can do with a scripted code: 99 gives "Unknown99".
    return "Unknown" + std::to_string(static_cast<int>(error));
}

BackendAuth& BackendAuth::Get() {
    static BackendAuth instance;
    return instance;
}

AuthCredential BackendAuth::EmailCredential(std::string email, std::string password) {
    return AuthCredential{ProviderPassword, std::move(email), std::move(password), {}, {}, {}};
}

AuthCredential BackendAuth::ProviderCredential(std::string providerId, std::string idToken, std::string accessToken,
                                               std::string rawNonce) {
    return AuthCredential{std::move(providerId), {}, {}, std::move(idToken), std::move(accessToken), std::move(rawNonce)};
}

// The operation is the key of the scripted answer, not the recorded method name, so credential,
// e-mail and anonymous sign-ins share the "SignIn" script. With signsIn false the user passes
// through to the result unchanged.
void BackendAuth::Respond(std::string_view operation, AuthUser user, bool signsIn, Callback onDone) {
    Answer a = Answers().Next(operation);
    AuthResult r;
    if (a.success) {
        std::lock_guard lock(_mutex);
        if (signsIn) {
            // A prepared user replaces the one built from the request and serves a single
            // successful sign-in. A failed answer leaves it in place for the next attempt.
            if (_next) {
                user = *_next;
                _next.reset();
            }
            // Made-up uids count up from "uid-1". A prepared user that already has a uid keeps it
            // and uses up no number.
            if (user.uid.empty()) user.uid = "uid-" + std::to_string(++_uidCounter);
        }
        r.user = user;
    } else {
        // Cancellation is recognised by code 0 together with the message "canceled". Other
        // failures are faulted and carry their code over, so 12 becomes WrongPassword.
        r.status = (a.code == 0 && a.message == "canceled") ? TaskStatus::Canceled : TaskStatus::Faulted;
        r.error = r.status == TaskStatus::Canceled ? AuthError::Cancelled : static_cast<AuthError>(a.code);
        r.message = a.message;
    }
    bool changesState = a.success && (signsIn || operation == "DeleteUser");
    Deliver(operation, CallbackThread::Worker, [this, r, signsIn, changesState, onDone = std::move(onDone)] {
        if (changesState) {
            {
                // The lock ends before the event is raised, because std::mutex is not recursive
                // and a handler calling CurrentUser would otherwise deadlock. The state is updated
                // first, so handlers and then onDone see the new user.
                std::lock_guard lock(_mutex);
                if (signsIn) _current = r.user;
                else _current.reset();
            }
            StateChanged.Raise();
        }
        if (onDone) onDone(r);
    }, a.delaySeconds);
}

void BackendAuth::SignInWithCredential(const AuthCredential& credential, Callback onDone) {
    Record("SignInWithCredential", {credential.providerId});
    Respond("SignIn", AuthUser{{}, credential.email, {}, credential.providerId, false}, true, std::move(onDone));
}

void BackendAuth::SignInWithEmailAndPassword(const std::string& email, const std::string& password, Callback onDone) {
    Record("SignInWithEmailAndPassword", {email});  // the password is never recorded
    Respond("SignIn", AuthUser{{}, email, {}, ProviderPassword, false}, true, std::move(onDone));
}

void BackendAuth::SignInAnonymously(Callback onDone) {
    Record("SignInAnonymously");
    Respond("SignIn", AuthUser{{}, {}, {}, {}, true}, true, std::move(onDone));
}

void BackendAuth::CreateUserWithEmailAndPassword(const std::string& email, const std::string& password, Callback onDone) {
    Record("CreateUserWithEmailAndPassword", {email});
    Respond("CreateUser", AuthUser{{}, email, {}, ProviderPassword, false}, true, std::move(onDone));
}

void BackendAuth::SendPasswordResetEmail(const std::string& email, Callback onDone) {
    Record("SendPasswordResetEmail", {email});
    Respond("SendPasswordReset", {}, false, std::move(onDone));
}

void BackendAuth::DeleteCurrentUser(Callback onDone) {
    Record("DeleteCurrentUser");
    Respond("DeleteUser", {}, false, std::move(onDone));
}

void BackendAuth::SignOut() {
    Record("SignOut");
    bool had;
    {
        std::lock_guard lock(_mutex);
        had = _current.has_value();
        _current.reset();
    }
    // The event is queued only if someone was signed in, so a second SignOut in a row raises
    // nothing.
    if (had) Deliver("StateChanged", CallbackThread::Worker, [this] { StateChanged.Raise(); });
}

std::optional<AuthUser> BackendAuth::CurrentUser() const {
    std::lock_guard lock(_mutex);
    return _current;
}

void BackendAuth::SetNextUser(AuthUser user) {
    std::lock_guard lock(_mutex);
    _next = std::move(user);
}

void BackendAuth::Reset() {
    StandIn::Reset();
    // Handlers are dropped too, so a test has to subscribe again after a reset.
    StateChanged.Clear();
    std::lock_guard lock(_mutex);
    _current.reset();
    _next.reset();
    _uidCounter = 0;
}

}  // namespace platform::sdk
