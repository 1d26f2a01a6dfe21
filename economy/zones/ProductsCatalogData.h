#pragma once
#include <string>
#include <utility>
#include <vector>

#include "economy/products/ProductFacets.h"
#include "platform/engine/Asset.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/render2d/Color.h"

namespace platform {
class Sprite;
}

namespace Fennmoor::Nookhaven {

class ProductsCatalogData;

// Anything catalog screens take as their tab source: a list of catalogs.
class IProductCatalogGroup {
public:
    virtual ~IProductCatalogGroup() = default;
    virtual std::vector<ProductsCatalogData*> Catalogs() = 0;
};

// One catalog (one tab of a product screen): products and nested catalogs in display order. Catalogs are
// fixed content; only the products they list change state.
//
// Content: {"type": "ProductsCatalogData", "_catalogName", "_shouldLocalize": true, "_isForUI": true,
// "_tabOnVisuals": {"TitleColor", "BackgroundColor", "Icon"}, "_tabOffVisuals": {...}, "_products":
// [asset paths; "" for an empty entry], "_catalogs": [catalog paths]}.
class ProductsCatalogData : public platform::Asset, public ICatalogable, public IProductCatalogGroup {
public:
    struct TabVisualData {
        platform::Color TitleColor = platform::Color::white();
        platform::Color BackgroundColor = platform::Color::white();
        platform::Ref<platform::Sprite> Icon;
        void Read(const platform::AssetReader& reader);
    };

    // A new list each call: the resolved item of each entry in order, null for an empty reference.
    std::vector<ICatalogable*> Products();
    std::vector<ICatalogable*> SubCatalog() override { return Products(); }
    std::vector<ProductsCatalogData*> Catalogs() override { return _catalogs; }
    platform::Object* Owner() override { return _owner.Get(); }
    void SetOwner(platform::Object* owner) override { _owner = owner; }

    const std::string& CatalogName() const { return _catalogName; }
    bool ShouldLocalize() const { return _shouldLocalize; }
    bool IsForUI() const { return _isForUI; }
    const TabVisualData& TabOnVisuals() const { return _tabOnVisuals; }
    const TabVisualData& TabOffVisuals() const { return _tabOffVisuals; }

    void Read(const platform::AssetReader& reader) override;
    // True the first time only: a walk that finds this catalog inside itself tells it once.
    bool ReportCycleOnce() { return !std::exchange(_cycleReported, true); }

private:
    bool _cycleReported = false;
    std::string _catalogName;
    bool _shouldLocalize = true;
    bool _isForUI = true;
    TabVisualData _tabOnVisuals;
    TabVisualData _tabOffVisuals;
    std::vector<platform::InterfaceRef<ICatalogable>> _products;
    std::vector<ProductsCatalogData*> _catalogs;
    platform::Ref<platform::Object> _owner;
};

// An ordered list of catalogs: the guest catalogs (normal guests first, unique guests second), the worker
// catalogs (managers first, staff second), the shop's and the quests' catalogs.
//
// Content: {"type": "CatalogGroup", "_catalogs": [catalog paths]}.
class CatalogGroup : public platform::Asset, public IProductCatalogGroup {
public:
    std::vector<ProductsCatalogData*> Catalogs() override { return _catalogs; }
    void Read(const platform::AssetReader& reader) override;

private:
    std::vector<ProductsCatalogData*> _catalogs;
};

}  // namespace Fennmoor::Nookhaven
