#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/patterns/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/sdk/BackendAuth.h"
#include "platform/system/Event.h"
#include "services/cloud/CloudRecords.h"

namespace Brackenfold::CentrilizedManager {

// The Google sign-in and its cloud transfer. This build has no Google sign-in: every operation does
// nothing and nothing raises its events.
class GoogleAuthenticationManager : public ICloudSave {
public:
    static inline platform::ThreadSafeEvent<> GoogleAuthenticationEvent;
    static inline std::function<void()> OnLoginFailed;
    static inline std::function<void(bool)> OnLinkCallback;

    void SignInWithGoogle(const std::string& msg, std::function<void()> onCancelOrError) {}
    void ConnectGooglePlayGamesWithFirebase(const void* sender, const void* args) {}
    void UploadData(const std::string& rawData, UploadCallback onDone) override {}
    void DownloadData(DownloadCallback onDone) override {}
    void DeleteData(std::function<void()> onDeleteSuccess, std::function<void()> onDeleteFailed) override {}

    static void ResetStatics();
};

// What a sign-in event carries.
struct AccountEventArgs {
    int32_t value = 0;
    std::string msg;
    std::string msgLabel;
    platform::sdk::AuthCredential credential;
    AccountEventArgs() = default;
    AccountEventArgs(int32_t v, std::string m, std::string label, platform::sdk::AuthCredential c)
        : value(v), msg(std::move(m)), msgLabel(std::move(label)), credential(std::move(c)) {}
};

}  // namespace Brackenfold::CentrilizedManager

namespace Brackenfold {

// The phone platform's game services (sign-in and saved games). Not available in this build: every
// operation does nothing, and IsAuthenticated is false.
class PlayGamesManager : public platform::Behaviour {
public:
    static inline platform::ThreadSafeEvent<const void*, const void*> OnPlayGamesSignInEvent;
    static inline std::string token;

    static bool IsInitialized() { return isInitialized; }
    static void SetIsInitialized(bool value) { isInitialized = value; }
    static bool IsAuthenticated() { return false; }
    static void InitPlayGames() {}
    static void AuthenticatePlayGamesOnStart(std::function<void(bool)> onLogin) {}
    static void AuthenticatePlayGames(bool silent) {}
    static void LinkFirebase(platform::sdk::BackendAuth* auth, std::function<void(bool)> onLink) {}
    static void ReadPlayGamesSave(std::function<void(const std::string&)> onSuccess, std::function<void()> onError) {}
    static void SaveDataToPlayGamesCloud(const std::string& rawGameProgressJson, std::function<void()> onSuccess,
                                         std::function<void()> onError) {}
    static void DeleteGameData() {}

    static void ResetStatics();

private:
    static constexpr const char* saveFileName = "GameProgress";
    static inline bool isInitialized = false;
};

namespace Authentication {
// Scene marker of the game services' set-up; nothing to set up here.
class PlayGamesSetup : public platform::Behaviour {};
}  // namespace Authentication

}  // namespace Brackenfold

namespace VuvodFramework::VuvodFirebase::Authentication {

enum class ProvidersID : int32_t { Email = 0, Google = 1, Apple = 2 };

// Sign-in kinds by the sign-in service's provider ids.
class AuthProvidersManager {
public:
    std::map<ProvidersID, std::string> providers;
    void GenerateProviders();
};

// Holds the Google provider, which the cloud manager uses when the stored "AuthProvider" names Google.
class VuvodAuthenticationManager : public Utils::Singleton<VuvodAuthenticationManager> {
public:
    void Awake() override;
    std::shared_ptr<Brackenfold::CentrilizedManager::GoogleAuthenticationManager> GoogleAuthenticationManager() const {
        return googleAuthenticationManager;
    }

private:
    std::shared_ptr<Brackenfold::CentrilizedManager::GoogleAuthenticationManager> googleAuthenticationManager;
};

}  // namespace VuvodFramework::VuvodFirebase::Authentication
