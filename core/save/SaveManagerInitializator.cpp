/*
 * Awake initializes the save, a call that changes nothing once it has been made, and Start then
 * asks for the carrying object's destruction.
 */
#include "core/save/SaveManagerInitializator.h"

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Brackenfold::VuvodFramework {

void SaveManagerInitializator::Awake() { SaveManager::Initialize(); }

void SaveManagerInitializator::Start() { platform::Object::Destroy(gameObject()); }

NH_REGISTER_COMPONENT(SaveManagerInitializator);

}  // namespace Brackenfold::VuvodFramework
