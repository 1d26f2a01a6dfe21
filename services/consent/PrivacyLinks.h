#pragma once
#include <string>

#include "platform/engine/Asset.h"

// The maker's privacy-policy and terms-of-service pages, a setting at resource path
// "Settings/PrivacyLinks". The California dialog names the policy's address; the privacy center opens both.
class PrivacyLinks : public platform::Asset {
public:
    static constexpr const char* ResourcePath = "Settings/PrivacyLinks";

    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;

    // The loaded setting; null when there is none.
    static const PrivacyLinks* Get();
    // The policy's address; empty without the setting.
    static std::string PrivacyPolicyUrl();
    static std::string TermsOfServiceUrl();

    void Read(const platform::AssetReader& reader) override;
};
