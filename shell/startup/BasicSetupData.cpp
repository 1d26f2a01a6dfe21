/*
 * Fills the boot settings from their asset, using keys spelled like the fields, and registers the
 * type so that it can be created by name.
 */
#include "shell/startup/BasicSetupData.h"

#include "platform/engine/AssetReader.h"

namespace Brackenfold::VuvodFramework {

void BasicSetupData::Read(const platform::AssetReader& r) {
    r.Read("gameName", gameName);
    r.ReadAsset("gameSplashTemplate", gameSplashTemplate);
    r.Read("showPopupsInNextScene", showPopupsInNextScene);
    r.Read("hideMFProgressBar", hideMFProgressBar);
    r.ReadAsset("GDPR", GDPR);
    r.ReadAsset("NumericAgeGate", NumericAgeGate);
    r.ReadAsset("AttPrePrompt", AttPrePrompt);
    r.Read("androidTenjinSDKKey", androidTenjinSDKKey);
    r.Read("iosTenjinSDKKey", iosTenjinSDKKey);
    r.Read("GADApplicationIdentifier", GADApplicationIdentifier);
    r.Read("isGlobalAudience", isGlobalAudience);
    r.Read("admobRating", admobRating);
    r.Read("ESRBVerified", ESRBVerified);
}

// The name is a separate string, so renaming the class does not change what assets must call it.
NH_REGISTER_ASSET_AS(BasicSetupData, "BasicSetupData");

}  // namespace Brackenfold::VuvodFramework
