#include "economy/stores/OnTrade.h"

#include "platform/engine/MethodTable.h"
#include "shell/view/Extensions.h"

namespace Brackenfold::VuvodFramework {

std::map<std::string, OnTrade::Hooks, std::less<>>& OnTrade::Table() {
    static std::map<std::string, Hooks, std::less<>> table;
    return table;
}

void OnTrade::Register(std::string_view assembly, std::string_view className, ProductHook onBuyProduct, ServiceHook onBuyService) {
    platform::Assembly& module = platform::AppDomain::CurrentDomain().Load(assembly);
    Table()[module.OwnerOf(className)] = Hooks{std::move(onBuyProduct), std::move(onBuyService)};
}

const OnTrade::Hooks* OnTrade::Find(std::string_view assembly, std::string_view className) {
    const platform::Assembly* module = ::AppDomainExtensions::GetAssemblyByName(platform::AppDomain::CurrentDomain(), assembly);
    if (!module) return nullptr;
    auto it = Table().find(module->OwnerOf(className));
    return it == Table().end() ? nullptr : &it->second;
}

const OnTrade::ServiceHook* OnTrade::FindServiceHook(std::string_view assembly, std::string_view className) {
    const Hooks* hooks = Find(assembly, className);
    return hooks && hooks->onBuyService ? &hooks->onBuyService : nullptr;
}

}  // namespace Brackenfold::VuvodFramework
