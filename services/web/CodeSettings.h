#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Brackenfold::Http {

// The codes the game's code fields know by themselves, a setting (content "Settings/Codes"): the local
// QA codes by action ("localCodes"), the older promo field's cheater codes ("cheaterCodes") and the game
// name its promo replies must carry ("promoGameName"). A missing setting is logged and matches no code.
class CodeSettings {
public:
    static constexpr const char* SettingsPath = "Settings/Codes";
    // The actions of the local codes, the keys of "localCodes".
    static constexpr const char* GrantEverything = "grantEverything";
    static constexpr const char* TouchOverlay = "touchOverlay";
    static constexpr const char* TouchOverlayPointers = "touchOverlayPointers";
    static constexpr const char* RewardedVideo = "rewardedVideo";
    static constexpr const char* EraseCloudSave = "eraseCloudSave";

    // The code of a local action; "" (logged) when it is not set, which no typed code matches.
    static std::string LocalCode(std::string_view action);
    static std::vector<std::string> CheaterCodes();
    static std::string PromoGameName();
};

}  // namespace Brackenfold::Http
