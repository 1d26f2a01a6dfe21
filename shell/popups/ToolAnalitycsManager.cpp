/*
 * Answers whether analytics is ready by asking the analytics sink, which keeps the sink out of the
 * header's accessor template, and reads the facade's object from the scene.
 */
#include "shell/popups/ToolAnalitycsManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "shell/popups/AnalyticsSink.h"

namespace Brackenfold::CentrilizedManager {

bool ToolAnalitycsManager::AnalyticsReady() { return AnalyticsSink::AnalyticsInitialized(); }

void ToolAnalitycsManager::Deserialize(platform::SceneReader& reader) { reader.ReadRef("firAnalytics", firAnalytics); }

NH_REGISTER_COMPONENT(ToolAnalitycsManager);

}  // namespace Brackenfold::CentrilizedManager
