#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/stores/GenericObject.h"

namespace Brackenfold::VuvodFramework {

// A catalog entry that is not an item: buying it runs the purchase hook its data names.
// Content: the entry's fields and {"name": "", "sprite": sprite path, "classToExcecute": "<none>",
// "assemblyOfClass": ""}.
class ServiceObject : public GenericObject {
public:
    std::string name;
    std::string sprite;  // the picture's resource path
    std::string classToExcecute = "<none>";
    std::string assemblyOfClass;

    // The catalog index; -1 when the service is not in the catalog.
    int32_t index() const;
    // Runs the registered hook that classToExcecute and assemblyOfClass name ("<none>" or empty: nothing).
    // A name that no hook is registered under is logged and runs nothing; the purchase stands.
    void excecuteBuyClass(NStoreObject* store, const std::vector<double>& costs, const std::vector<NCurrency>& currencies);

    void Read(const platform::AssetReader& r) override;

protected:
    std::string Describe() const override { return "the service \"" + name + "\""; }
};

}  // namespace Brackenfold::VuvodFramework
