#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/stores/ProductObject.h"
#include "economy/stores/ServiceObject.h"
#include "platform/engine/Asset.h"

namespace Brackenfold::VuvodFramework {

// Content editing of several products at once: the values they share (taken from the first) and markers
// of the fields in which they differ. Price arrays are compared as objects, so two distinct products
// always differ in them. Init expects at least one product.
class MultipleProductObjects {
public:
    std::vector<ProductObject*> products;
    std::vector<int32_t> stores;

    std::vector<double>* sellAmmounts = nullptr;  // the first product's own array
    bool isRenewable = false;
    bool available = false;
    std::vector<double>* costAmmounts = nullptr;  // the first product's own array
    bool defaultCostCurrency = false;
    bool defaultSellCurrency = false;
    std::string nameKey;
    std::string descriptionKey;
    int32_t inventory = -1;

    bool multiple_inventory = false;
    bool multiple_sellAmmount = false;
    bool multiple_isRenewable = false;
    bool multiple_available = false;
    bool multiple_defaultCostCurrency = false;
    bool multiple_defaultSellCurrency = false;
    bool multiple_nameKey = false;
    bool multiple_descriptionKey = false;
    std::vector<bool> multiple_costAmmounts, multiple_sellCurrencies, multiple_costCurrencies;  // not filled
    bool hasError = false;  // some product has no inventory item

    MultipleProductObjects() = default;
    explicit MultipleProductObjects(const std::vector<ProductObject*>& list) { Init(list); }
    void Init(const std::vector<ProductObject*>& list);

    void ApplyIsRenewableChanges(bool value);
    void ApplyAvailableChanges(bool value);
    void ApplyDefaultCostCurrencyChanges(bool value);
    void ApplyDefaultSellCurrencyChanges(bool value);
    void ApplyNameKeyChanges(const std::string& value);
    void ApplyDescriptionKeyChanges(const std::string& value);
};

// The same for services.
class MultipleServiceObjects {
public:
    std::vector<ServiceObject*> services;
    std::vector<int32_t> stores;

    bool available = false;
    std::vector<double>* costAmmounts = nullptr;
    bool defaultCostCurrency = false;
    std::string nameKey;
    std::string descriptionKey;

    bool multiple_available = false;
    bool multiple_defaultCostCurrency = false;
    bool multiple_nameKey = false;
    bool multiple_descriptionKey = false;
    std::vector<bool> multiple_costAmmounts, multiple_costCurrencies;  // not filled

    MultipleServiceObjects() = default;
    explicit MultipleServiceObjects(const std::vector<ServiceObject*>& list) { Init(list); }
    void Init(const std::vector<ServiceObject*>& list);

    void ApplyAvailableChanges(bool value);
    void ApplyDefaultCostCurrencyChanges(bool value);
    void ApplyNameKeyChanges(const std::string& value);
    void ApplyDescriptionKeyChanges(const std::string& value);
};

// Holders of one editing record each; the latest created is the class's `instance`.
class MultipleProductObjectsBase : public platform::Asset {
public:
    MultipleProductObjects data;
    MultipleProductObjectsBase() { instance = this; }
    static inline platform::Ref<MultipleProductObjectsBase> instance;
};

class MultipleServiceObjectsBase : public platform::Asset {
public:
    MultipleServiceObjects data;
    MultipleServiceObjectsBase() { instance = this; }
    static inline platform::Ref<MultipleServiceObjectsBase> instance;
};

}  // namespace Brackenfold::VuvodFramework
