#include "shell/popups/ToolAnalitycsManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "services/analytics/FirebaseManager.h"

namespace Brackenfold::CentrilizedManager {

FirebaseManager* ToolAnalitycsManager::FirAnalytics() const { return FirebaseManager::analyticsInitialized ? firAnalytics.Get() : nullptr; }

void ToolAnalitycsManager::Deserialize(platform::SceneReader& reader) { reader.ReadRef("firAnalytics", firAnalytics); }

NH_REGISTER_COMPONENT(ToolAnalitycsManager);

}  // namespace Brackenfold::CentrilizedManager
