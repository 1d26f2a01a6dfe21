#pragma once
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Sprite.h"

// Records of the consent package edited with the build's settings; nothing reads them while the game runs.

// The game's name record, looked up at "BasicPackage/GameNameData"; it has no fields of its own.
class GameNameData : public platform::Asset {
public:
    static constexpr const char* ResourcePath = "BasicPackage/GameNameData";
    void Read(const platform::AssetReader&) override {}
};

// The splash picture of the game.
class SplashImageData : public platform::Asset {
public:
    platform::Ref<platform::Sprite> gameSplashSprite;
    bool adjustImage = false;
    bool sceneAsImage = false;
    void Read(const platform::AssetReader& reader) override;
};

// The ad network's application id, written into the iOS app's settings when the app is built.
class iOSPostProcessBuildData : public platform::Asset {
public:
    std::string GADApplicationIdentifier;
    void Read(const platform::AssetReader& reader) override;
};
