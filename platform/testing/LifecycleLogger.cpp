/*
 * Each callback overridden here passes its own name to Write, which sends it to the log as one
 * debug line, so the lines show the order in which the callbacks ran.
 */
#include "platform/testing/LifecycleLogger.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_COMPONENT(LifecycleLogger);

void LifecycleLogger::Deserialize(SceneReader& r) { r.Read("label", label); }
void LifecycleLogger::Write(const char* what) const {
    // Without a label the object's name is used: an object called Door logs "[LifecycleLogger]
    // Door: Awake".
    Log::Debug("[LifecycleLogger] " + (label.empty() ? gameObject()->Name() : label) + ": " + what);
}
void LifecycleLogger::Awake() { Write("Awake"); }
void LifecycleLogger::OnEnable() { Write("OnEnable"); }
void LifecycleLogger::Start() { Write("Start"); }
void LifecycleLogger::OnDisable() { Write("OnDisable"); }
void LifecycleLogger::OnDestroy() { Write("OnDestroy"); }
void LifecycleLogger::OnApplicationQuit() { Write("OnApplicationQuit"); }

}  // namespace platform
