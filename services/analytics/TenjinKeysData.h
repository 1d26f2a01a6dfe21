#pragma once
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"

// The attribution keys of both phone platforms, as edited with the build's settings. Nothing reads it
// while the game runs: the attribution starter takes its key from the boot settings.
class TenjinKeysData : public platform::Asset {
public:
    std::string androidTenjinSDKKey;
    std::string iosTenjinSDKKey;

    void Read(const platform::AssetReader& reader) override;
};

// The scene's place for the engine's own analytics; it has no fields and does nothing.
class EngineAnalyticsManager : public platform::Behaviour {};
