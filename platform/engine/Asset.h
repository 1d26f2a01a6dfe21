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
class Asset : public Object {
public:
    // Reads the asset's fields from its file (the whole JSON object, "type" included).
    virtual void Read(const nlohmann::json& data) {}
    const std::string& ResourcePath() const { return _resourcePath; }
    const std::string& AssetType() const { return _assetType; }

private:
    friend class Resources;
    std::string _resourcePath;
    std::string _assetType;
};

// A text file of the content folder ("GameVersion" is content/GameVersion.txt).
class TextAsset : public Asset {
public:
    std::string text;
};

// A JSON file without a registered type; the data as read.
class JsonAsset : public Asset {
public:
    void Read(const nlohmann::json& data) override;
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
