#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/StandIn.h"
#include "platform/sdk/Task.h"
#include "platform/system/Event.h"

namespace platform::sdk {

// The sign-in service's error codes.
enum class AuthError {
    None = 0,
    Failure = 1,
    AccountExistsWithDifferentCredentials = 6,
    EmailAlreadyInUse = 8,
    RequiresRecentLogin = 9,
    InvalidEmail = 11,
    WrongPassword = 12,
    UserNotFound = 14,
    ProviderAlreadyLinked = 15,
    WeakPassword = 23,
    MissingEmail = 37,
    MissingPassword = 38,
    Cancelled = 58,
};
// The code's name ("WrongPassword"); "Unknown" plus the number for codes outside the list.
std::string AuthErrorName(AuthError error);

struct AuthUser {
    std::string uid;
    std::string email;
    std::string displayName;
    std::string providerId;
    bool anonymous = false;
};

// The outcome of a sign-in request: the user when it completed, else the error code and message.
struct AuthResult {
    TaskStatus status = TaskStatus::Completed;
    AuthUser user;
    AuthError error = AuthError::None;
    std::string message;
    bool IsCompleted() const { return status == TaskStatus::Completed; }
};

// A proof of identity handed to the sign-in service.
struct AuthCredential {
    std::string providerId;
    std::string email;
    std::string password;
    std::string idToken;
    std::string accessToken;
    std::string rawNonce;
};

// The mobile backend's authentication with providers (e-mail and password, Google, Apple, anonymous).
// Answers and state changes arrive on a worker thread. Tests script each request kind ("SignIn",
// "CreateUser", "SendPasswordReset", "DeleteUser") with Answer::Failure(int(AuthError::X), message),
// or Canceled(); a success signs in the user set with SetNextUser (else one made from the request).
class BackendAuth : public StandIn {
public:
    static constexpr const char* ProviderPassword = "password";
    static constexpr const char* ProviderGoogle = "google.com";
    static constexpr const char* ProviderApple = "apple.com";
    using Callback = std::function<void(const AuthResult&)>;

    static BackendAuth& Get();

    static AuthCredential EmailCredential(std::string email, std::string password);
    static AuthCredential ProviderCredential(std::string providerId, std::string idToken, std::string accessToken = {},
                                             std::string rawNonce = {});

    ThreadSafeEvent<> StateChanged;  // after every sign-in, sign-out and deletion, on a worker thread

    void SignInWithCredential(const AuthCredential& credential, Callback onDone);
    void SignInWithEmailAndPassword(const std::string& email, const std::string& password, Callback onDone);
    void SignInAnonymously(Callback onDone);
    void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password, Callback onDone);
    void SendPasswordResetEmail(const std::string& email, Callback onDone);
    void DeleteCurrentUser(Callback onDone);
    void SignOut();
    std::optional<AuthUser> CurrentUser() const;

    // ---- for tests ----
    void SetNextUser(AuthUser user);

    void Reset() override;

private:
    BackendAuth() : StandIn("BackendAuth") {}
    void Respond(std::string_view operation, AuthUser user, bool signsIn, Callback onDone);
    mutable std::mutex _mutex;
    std::optional<AuthUser> _current;
    std::optional<AuthUser> _next;
    int _uidCounter = 0;
};

}  // namespace platform::sdk
