/*
 * Resets the static state of the sign-in classes, fills the provider table and creates the Google
 * provider when its manager awakes.
 */
#include "services/cloud/AuthProviders.h"

#include "platform/engine/ComponentRegistry.h"

namespace Brackenfold::CentrilizedManager {

// These members are static, so handlers left in them would outlive the objects they may refer to.
void GoogleAuthenticationManager::ResetStatics() {
    GoogleAuthenticationEvent.Clear();
    OnLoginFailed = nullptr;
    OnLinkCallback = nullptr;
}

}  // namespace Brackenfold::CentrilizedManager

namespace Brackenfold {

void PlayGamesManager::ResetStatics() {
    OnPlayGamesSignInEvent.Clear();
    token.clear();
    isInitialized = false;
}

NH_REGISTER_COMPONENT(PlayGamesManager);
NH_REGISTER_COMPONENT_AS(Authentication::PlayGamesSetup, "PlayGamesSetup");

}  // namespace Brackenfold

namespace VuvodFramework::VuvodFirebase::Authentication {

// The table is empty until this runs; running it again rewrites the same three entries.
void AuthProvidersManager::GenerateProviders() {
    using platform::sdk::BackendAuth;
    providers[ProvidersID::Email] = BackendAuth::ProviderPassword;
    providers[ProvidersID::Google] = BackendAuth::ProviderGoogle;
    providers[ProvidersID::Apple] = BackendAuth::ProviderApple;
}

void VuvodAuthenticationManager::Awake() {
    Singleton::Awake();
    // Until this has run the getter returns null. Shared ownership lets a holder keep the provider
    // after the manager is gone.
    googleAuthenticationManager = std::make_shared<Brackenfold::CentrilizedManager::GoogleAuthenticationManager>();
}

NH_REGISTER_COMPONENT(VuvodAuthenticationManager);

}  // namespace VuvodFramework::VuvodFirebase::Authentication
