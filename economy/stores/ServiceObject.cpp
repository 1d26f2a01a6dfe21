#include "economy/stores/ServiceObject.h"

#include "economy/stores/OnTrade.h"
#include "economy/stores/TradingManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {

int32_t ServiceObject::index() const { return TradingManager::GetServiceIndex(this); }

void ServiceObject::excecuteBuyClass(NStoreObject* store, const std::vector<double>& costs, const std::vector<NCurrency>& currencies) {
    if (classToExcecute.empty() || classToExcecute == "<none>") return;
    // Both names must match: a registered class named with another module finds no hook and ends
    // in the error below.
    if (!OnTrade::RunServiceHook(assemblyOfClass, classToExcecute, *this, store, costs, currencies)) {
        platform::Log::Error("[ServiceObject] No purchase hook \"" + classToExcecute + "\" is registered in \"" + assemblyOfClass +
                             "\"; the purchase of \"" + name + "\" runs none.");
    }
}

void ServiceObject::Read(const platform::AssetReader& r) {
    GenericObject::Read(r);
    r.Read("name", name);
    r.Read("sprite", sprite);
    r.Read("classToExcecute", classToExcecute);
    r.Read("assemblyOfClass", assemblyOfClass);
}

}  // namespace Brackenfold::VuvodFramework
