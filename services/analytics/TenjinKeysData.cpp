/*
 * Fills the attribution key asset from its two named fields and registers both of the header's
 * types with the engine.
 */
#include "services/analytics/TenjinKeysData.h"

#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"

void TenjinKeysData::Read(const platform::AssetReader& reader) {
    reader.Read("androidTenjinSDKKey", androidTenjinSDKKey);
    reader.Read("iosTenjinSDKKey", iosTenjinSDKKey);
}

NH_REGISTER_ASSET(TenjinKeysData);
NH_REGISTER_COMPONENT(EngineAnalyticsManager);
