/*
 * Reads the two page addresses from the privacy-links setting and hands out copies, with an empty
 * string standing for a missing setting.
 */
#include "services/consent/PrivacyLinks.h"

#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"

// The setting is looked up on every call; no pointer is kept here.
const PrivacyLinks* PrivacyLinks::Get() { return platform::Resources::Load<PrivacyLinks>(ResourcePath); }

std::string PrivacyLinks::PrivacyPolicyUrl() {
    const PrivacyLinks* links = Get();
    return links ? links->privacyPolicyUrl : std::string();
}

std::string PrivacyLinks::TermsOfServiceUrl() {
    const PrivacyLinks* links = Get();
    return links ? links->termsOfServiceUrl : std::string();
}

void PrivacyLinks::Read(const platform::AssetReader& reader) {
    reader.Read("privacyPolicyUrl", privacyPolicyUrl);
    reader.Read("termsOfServiceUrl", termsOfServiceUrl);
}

NH_REGISTER_ASSET(PrivacyLinks);
