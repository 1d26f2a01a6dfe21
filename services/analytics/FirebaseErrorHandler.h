#pragma once
#include <string>

#include "platform/engine/Object.h"
#include "platform/sdk/BackendAuth.h"
#include "platform/system/Event.h"
#include "platform/system/Task.h"

namespace Brackenfold::CentrilizedManager {

class FirebaseManager;

// The messages of the sign-in service's errors, and the report of a finished sign-in request: it raises
// the manager's sign-in notifications that the account views follow.
class FirebaseErrorHandler {
public:
    explicit FirebaseErrorHandler(FirebaseManager* owner = nullptr);

    // The last error message.
    static inline std::string errorMessage;
    static inline platform::Event<> OnSecondLogin;
    static inline platform::Event<const std::string&> OnDeleteError;

    // Logs the error's name and sets `msg` to its message (a localized text or a text shown as it stands;
    // an unlisted code leaves `msg` and sends "CloudException"), kept in errorMessage.
    void FirebaseErrorMSG(platform::sdk::AuthError error, std::string& msg);
    // A sign-in request's outcome: its error's message and the cancel or failure notification, or, when it
    // completed, the second-login notification.
    void HandleServerCommunicationErrors(const platform::sdk::AuthResult& task, const std::string& methodName, std::string& msg);
    void HandleServerCommunicationErrors(const platform::TaskResult<bool>& task, const std::string& methodName, std::string& msg);

    static void ResetStatics();

private:
    void Report(platform::TaskStatus status, const std::string& errorText, const std::string& methodName);
    platform::Ref<FirebaseManager> _owner;
};

}  // namespace Brackenfold::CentrilizedManager
