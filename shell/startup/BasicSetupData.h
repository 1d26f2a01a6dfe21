#pragma once
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Object.h"

namespace Brackenfold::VuvodFramework {

enum class AdmobContentRating { Teen = 0, ParentalGuidance = 1, MatureAudience = 2, General = 3 };

// The boot settings of the start-up, at resource path "BasicPackage/BasicSetupData". Templates are
// resource paths of object templates; an empty path is none.
class BasicSetupData : public platform::Asset {
public:
    static constexpr const char* ResourcePath = "BasicPackage/BasicSetupData";

    std::string gameName;
    platform::Ref<platform::GameObjectTemplate> gameSplashTemplate;
    // The game scene activates at once and runs the consent steps itself.
    bool showPopupsInNextScene = false;
    bool hideMFProgressBar = false;
    platform::Ref<platform::GameObjectTemplate> GDPR;
    platform::Ref<platform::GameObjectTemplate> NumericAgeGate;
    platform::Ref<platform::GameObjectTemplate> AttPrePrompt;
    std::string androidTenjinSDKKey;
    std::string iosTenjinSDKKey;
    std::string GADApplicationIdentifier;
    // A general-audience build (not a children's build): a first run stores an adult default age.
    bool isGlobalAudience = false;
    AdmobContentRating admobRating = AdmobContentRating::Teen;
    bool ESRBVerified = false;

    void Read(const platform::AssetReader& reader) override;
};

}  // namespace Brackenfold::VuvodFramework
