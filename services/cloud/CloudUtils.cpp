/*
 * Answers the sign-in code's questions from the platform's mail parser, network state,
 * preferences, hash and random source. The functions hold no state between calls; a nonce comes
 * from GenerateRandomString and its digest from GenerateSHA256NonceFromRawNonce.
 */
#include "services/cloud/CloudUtils.h"

#include <array>

#include "platform/device/Network.h"
#include "platform/device/Sha256.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"
#include "platform/system/MailAddress.h"
#include "platform/system/SecureRandom.h"
#include "services/analytics/CCPA.h"

namespace Brackenfold::CentrilizedManager {

bool CloudUtils::IsValidEmail(std::string_view email) {
    auto parsed = platform::MailAddress::TryParse(email);
    // A display name or outer blanks make the parsed address differ from the input, so this
    // comparison refuses them.
    return parsed && parsed->Address() == email;
}

bool CloudUtils::InternetAvailable() { return platform::device::Network::IsReachable(); }

bool CloudUtils::IsUserAdult() { return !CCPA::isMinor(); }

bool CloudUtils::IsUserAlreadyLogged() {
    if (CCPA::isMinor() || !platform::Preferences::HasKey(LoggedWithGoogleKey)) return false;
    platform::Log::Info("User is Logged");
    return true;
}

std::string CloudUtils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return platform::device::Sha256::HexOf(rawNonce);
}

std::string CloudUtils::GenerateRandomString(int32_t length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string result;
    result.reserve(static_cast<size_t>(length));
    int32_t remaining = length;
    while (remaining > 0) {
        std::array<uint8_t, 16> batch{};
        for (uint8_t& b : batch) platform::SecureRandom::Fill(&b, 1);
        for (uint8_t b : batch) {
            if (remaining == 0) break;
            // A byte of 64 or more would index past the alphabet. That drops 192 of 256 values, so
            // a batch of 16 yields about four characters and the outer loop draws again.
            if (b >= NonceAlphabet.size()) continue;
            result += NonceAlphabet[b];
            --remaining;
        }
    }
    return result;
}

NH_REGISTER_COMPONENT(CloudUtils);

}  // namespace Brackenfold::CentrilizedManager
