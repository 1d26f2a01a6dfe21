#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"

namespace platform {

// A data asset: plain data read from a JSON file of the content folder. The file names its type:
// {"type": "BasicSetupData", ...fields}. A type registers itself with NH_REGISTER_ASSET.
class AssetReader;

class Asset : public Object {
public:
    // Reads the asset's fields (its file's, "type" included) through the typed reads of the reader. Types
    // with no fields keep the default, which reads nothing.
    virtual void Read(const AssetReader& reader) {}
    const std::string& ResourcePath() const { return _resourcePath; }
    const std::string& AssetType() const { return _assetType; }

    // A copy with the same name, type and records as authored, and no listeners: callers change a copy
    // (override prices, runtime state) and leave the shared asset untouched. Null, logged, for an asset
    // that was not read from data.
    virtual std::unique_ptr<Asset> Clone() const;
    template <typename T>
    std::unique_ptr<T> CloneAs() const {
        std::unique_ptr<Asset> a = Clone();
        if (auto* t = dynamic_cast<T*>(a.get())) {
            a.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }

private:
    friend class Resources;
    std::string _resourcePath;
    std::string _assetType;
    std::shared_ptr<const nlohmann::json> _source;  // the data it was read from, for Clone
};

// A text file of the content folder ("GameVersion" is content/GameVersion.txt).
class TextAsset : public Asset {
public:
    std::string text;
};

// A JSON file without a registered type; the data as read.
class JsonAsset : public Asset {
public:
    void Read(const AssetReader& reader) override;
    const nlohmann::json& Data() const;
    ~JsonAsset() override;
    JsonAsset();

private:
    std::unique_ptr<nlohmann::json> _data;
};

class AssetRegistry {
public:
    using Factory = std::function<std::unique_ptr<Asset>()>;
    static void Register(std::string typeName, Factory factory);
    static std::unique_ptr<Asset> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    // Every registered type name, in name order.
    static std::vector<std::string> Names();
};

namespace detail {
struct AssetRegistration {
    template <typename T>
    AssetRegistration(T*, const char* name) {
        AssetRegistry::Register(name, [] { return std::unique_ptr<Asset>(new T()); });
    }
};
}  // namespace detail

}  // namespace platform

#define NH_REGISTER_ASSET_AS(Type, Name) \
    static ::platform::detail::AssetRegistration NH_CONCAT(nhAssetReg_, __LINE__)(static_cast<Type*>(nullptr), Name)
#define NH_REGISTER_ASSET(Type) NH_REGISTER_ASSET_AS(Type, #Type)
