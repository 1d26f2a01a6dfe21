#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MethodTable.h"

namespace Brackenfold::VuvodFramework {

class NCurrency;
class NStoreObject;
class ProductObject;
class ServiceObject;

// The base of purchase hook classes. A service names its hook by module and class name; only the hooks
// registered here, at start-up, can run: a name nobody registered runs nothing. A hook class provides two
// private static operations and befriends OnTrade:
//
//   class CoinPouchTrade : public OnTrade {
//       friend class OnTrade;
//       static void OnBuyProduct(ProductObject&, NStoreObject*, const std::vector<double>&, const std::vector<NCurrency>&);
//       static void OnBuyService(ServiceObject&, NStoreObject*, const std::vector<double>&, const std::vector<NCurrency>&);
//   };
//   NH_REGISTER_TRADE_HOOK(CoinPouchTrade, OnTrade::GameAssembly);
//
// The hooks live in the method table: the module is loaded into the application domain and the class's
// operations are filed under "module/class" as "OnBuyProduct" and "OnBuyService", the entry and the price
// lists passed as value references.
class OnTrade {
public:
    using ProductHook = std::function<void(ProductObject&, NStoreObject*, const std::vector<double>&, const std::vector<NCurrency>&)>;
    using ServiceHook = std::function<void(ServiceObject&, NStoreObject*, const std::vector<double>&, const std::vector<NCurrency>&)>;

    // The module the game's own hooks are registered in.
    static constexpr std::string_view GameAssembly = "Nookhaven";

    template <typename Hook>
    static void Register(std::string_view assembly, std::string_view className) {
        Register(assembly, className, ProductHook(&Hook::OnBuyProduct), ServiceHook(&Hook::OnBuyService));
    }
    static void Register(std::string_view assembly, std::string_view className, ProductHook onBuyProduct, ServiceHook onBuyService);

    // The registered service operation of that class in that loaded module; null when none is.
    static const platform::MethodTable::Method* FindServiceHook(std::string_view assembly, std::string_view className);
    // Runs it; false when there is none.
    static bool RunServiceHook(std::string_view assembly, std::string_view className, ServiceObject& service, NStoreObject* store,
                               const std::vector<double>& costs, const std::vector<NCurrency>& currencies);
};

}  // namespace Brackenfold::VuvodFramework

#define NH_REGISTER_TRADE_HOOK(Type, AssemblyName) \
    NH_STATIC_INIT(+[] { ::Brackenfold::VuvodFramework::OnTrade::Register<Type>(AssemblyName, #Type); })
