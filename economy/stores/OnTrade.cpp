#include "economy/stores/OnTrade.h"

#include <any>

namespace Brackenfold::VuvodFramework {

const OnTrade::ServiceHook* OnTrade::FindServiceHook(std::string_view assembly, std::string_view className) {
    const ::Assembly* module = ::AppDomainExtensions::GetAssemblyByName(::AppDomain::CurrentDomain(), assembly);
    const std::any* operation = module ? module->FindOperation(className, "OnBuyService") : nullptr;
    return operation ? std::any_cast<ServiceHook>(operation) : nullptr;
}

}  // namespace Brackenfold::VuvodFramework
