/*
 * Files purchase hooks in a module's method table and finds them again by module and class name.
 * Register stores a product and a service operation per class; RunServiceHook looks up the service
 * one through FindServiceHook and invokes it.
 */
#include "economy/stores/OnTrade.h"

#include "economy/stores/NCurrency.h"
#include "economy/stores/NStoreObject.h"
#include "economy/stores/ProductObject.h"
#include "economy/stores/ServiceObject.h"
#include "shell/view/Extensions.h"

namespace Brackenfold::VuvodFramework {

using platform::MethodTable;
using platform::ValueRef;

void OnTrade::Register(std::string_view assembly, std::string_view className, ProductHook onBuyProduct, ServiceHook onBuyService) {
    platform::Assembly& module = platform::AppDomain::CurrentDomain().Load(assembly);
    // The operation names are the lookup keys: FindServiceHook searches for the same
    // "OnBuyService" text, so the two must change together.
    module.RegisterOperation(className, "OnBuyProduct", std::move(onBuyProduct), {{"product"}, {"store"}, {"costs"}, {"currencies"}});
    module.RegisterOperation(className, "OnBuyService", std::move(onBuyService), {{"service"}, {"store"}, {"costs"}, {"currencies"}});
}

const MethodTable::Method* OnTrade::FindServiceHook(std::string_view assembly, std::string_view className) {
    // Unlike Register, the lookup does not load the module; an absent one gives null.
    const platform::Assembly* module = ::AppDomainExtensions::GetAssemblyByName(platform::AppDomain::CurrentDomain(), assembly);
    return module ? module->FindOperation(className, "OnBuyService") : nullptr;
}

bool OnTrade::RunServiceHook(std::string_view assembly, std::string_view className, ServiceObject& service, NStoreObject* store,
                             const std::vector<double>& costs, const std::vector<NCurrency>& currencies) {
    const MethodTable::Method* hook = FindServiceHook(assembly, className);
    // The arguments must keep the order of ServiceHook's parameters. Without a hook the && stops
    // before the invoke.
    return hook && hook->invoke(nullptr, {ValueRef::To(service), static_cast<platform::Object*>(store), ValueRef::To(costs), ValueRef::To(currencies)});
}

}  // namespace Brackenfold::VuvodFramework
