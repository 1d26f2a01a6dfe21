#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace Brackenfold::CentrilizedManager {

// Static helpers of the sign-in views, the cloud manager and the remote services: the e-mail check,
// connectivity, the adult and signed-in tests, and sign-in nonces.
class CloudUtils : public platform::Behaviour {
public:
    // 64 characters: digits, capitals but "W", small letters, "-", "." and "_".
    static constexpr std::string_view NonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static constexpr std::string_view LoggedWithGoogleKey = "IsAlreadyLoggedWithGoogle";

    // A server check's time (milliseconds) and result; kept, never read.
    static inline int64_t serverCheckTime = 1000000000;
    static inline bool serverCheckResult = false;

    // True for a bare mail address: the parser reads one and it is the whole text, as written.
    static bool IsValidEmail(std::string_view email);
    // What the platform reports about the network; no request is sent.
    static bool InternetAvailable();
    // Not a minor (no opt-out either).
    static bool IsUserAdult();
    // A remembered Google sign-in of a player who is not a minor; logs "User is Logged" when true.
    static bool IsUserAlreadyLogged();
    // SHA-256 of the text's bytes as 64 lower-case hexadecimal digits.
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
    // A nonce of `length` characters of the alphabet, from the strong random source, without bias.
    // std::invalid_argument "Expected nonce to have positive length" for a length below 1.
    static std::string GenerateRandomString(int32_t length);
};

}  // namespace Brackenfold::CentrilizedManager
