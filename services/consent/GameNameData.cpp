/*
 * Fills the splash and iOS build records from their assets, the sprite as an asset reference and
 * the rest as plain values, and registers the record types.
 */
#include "services/consent/GameNameData.h"

#include "platform/engine/AssetReader.h"

void SplashImageData::Read(const platform::AssetReader& reader) {
    reader.ReadAsset("gameSplashSprite", gameSplashSprite);
    reader.Read("adjustImage", adjustImage);
    reader.Read("sceneAsImage", sceneAsImage);
}

void iOSPostProcessBuildData::Read(const platform::AssetReader& reader) {
    reader.Read("GADApplicationIdentifier", GADApplicationIdentifier);
}

NH_REGISTER_ASSET(GameNameData);
NH_REGISTER_ASSET(SplashImageData);
NH_REGISTER_ASSET(iOSPostProcessBuildData);
