#pragma once
// Build keys: the product's project and advertising keys, backend keys and attribution tokens. Their
// values are build configuration (the content settings "KeysFile/KeysFile", one section per class), never
// constants of the code; they are read once per run and never logged.
#include <string>
#include <string_view>

namespace VuvodFramework {

class BuildKeys {
public:
    static constexpr std::string_view ResourcePath = "KeysFile/KeysFile";
    // The value of a key of a section. A missing setting reads as an empty text and is logged once, by
    // its name. Safe from any thread.
    static std::string Get(std::string_view section, std::string_view name);
    // Forgets the values read (a new world reads the settings again).
    static void Reload();
};

}  // namespace VuvodFramework

#define NH_BUILD_KEY_GETTER(Name) \
    static std::string Name() { return ::VuvodFramework::BuildKeys::Get(Section, #Name); }
#define NH_BUILD_KEY_NAME(Name) #Name,

// Project and advertising keys.
#define NH_VUVOD_BUILD_KEYS(X)                                                                              \
    X(ProjectName) X(DefaultShareText) X(Ironsource_IOSNormal) X(Ironsource_AndroidNormal)                   \
    X(Ironsource_IOSCoppa) X(Ironsource_AndroidCoppa) X(Admob_IOS) X(Admob_Android) X(Project_ID) X(ShareURL) \
    X(IDGame) X(LevelPlay_Interstitial_AdUnit_IOS) X(LevelPlay_Banner_AdUnit_IOS)                            \
    X(LevelPlay_Interstitial_AdUnit_Android) X(LevelPlay_Banner_AdUnit_Android)
// Backend keys.
#define NH_FIREBASE_BUILD_KEYS(X) X(FirebaseURL) X(GoogleWebClientId)
// Attribution application and event tokens.
#define NH_ADJUST_BUILD_KEYS(X)                                                                                   \
    X(Token_Android) X(Token_IOS) X(ItemPurchase_Android) X(ItemPurchase_IOS) X(AdPlacement_Android)               \
    X(AdPlacement_IOS) X(Level_Android) X(Level_IOS) X(IAP_Fail_Android) X(IAP_Fail_IOS) X(IAP_Purchase_Android)   \
    X(IAP_Purchase_IOS) X(Offerwall_AD_Android) X(Offerwall_AD_IOS) X(Rewarded_AD_Android) X(Rewarded_AD_IOS)      \
    X(FTUE_Android) X(FTUE_IOS) X(Tutorial_Completed_Android) X(Tutorial_Completed_IOS) X(Interstitial_Android)    \
    X(Interstitial_IOS) X(Ad_Revenue_Android) X(Ad_Revenue_IOS) X(Free_Subscription_Android)                       \
    X(Subscription_Purchase_Android) X(Free_Subscription_IOS) X(Subscription_Purchase_IOS)

// The offerwall service's key.
#define NH_TAPJOY_BUILD_KEYS(X) X(SdkKey)

// One class of keys: its section of the settings, its key names in order and one getter per key.
#define NH_BUILD_KEYS_CLASS(SectionName, KEYS)                                       \
    struct KeysFile {                                                                \
        static constexpr std::string_view Section = SectionName;                    \
        static constexpr std::string_view Names[] = {KEYS(NH_BUILD_KEY_NAME)};      \
        KEYS(NH_BUILD_KEY_GETTER)                                                    \
    };

namespace VuvodFramework {
NH_BUILD_KEYS_CLASS("VuvodFramework", NH_VUVOD_BUILD_KEYS)
}  // namespace VuvodFramework

namespace Firebase {
NH_BUILD_KEYS_CLASS("Firebase", NH_FIREBASE_BUILD_KEYS)
}  // namespace Firebase

namespace AdjustKeys {
NH_BUILD_KEYS_CLASS("AdjustKeys", NH_ADJUST_BUILD_KEYS)
}  // namespace AdjustKeys

namespace TapJoyKeys {
NH_BUILD_KEYS_CLASS("TapJoy", NH_TAPJOY_BUILD_KEYS)
}  // namespace TapJoyKeys
