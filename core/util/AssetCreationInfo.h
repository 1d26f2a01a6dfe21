#pragma once
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Asset.h"

namespace ZQV_Framework {

// The abstract base of the editor's creation descriptions (inventory data, audio folders, ...): a data
// asset with no fields of its own.
class AssetCreationInfo : public platform::Asset {
public:
    ~AssetCreationInfo() override = 0;
};
inline AssetCreationInfo::~AssetCreationInfo() = default;

// Names the type of asset that a creation-info class creates.
struct CustomAssetCreationInfoAttribute {
    std::type_index TargetType;
    explicit CustomAssetCreationInfoAttribute(std::type_index targetType) : TargetType(targetType) {}
};

// What the editor's asset-creation tool is asked to make: a name, an ID and the creation description.
class AssetCreationArgs {
public:
    AssetCreationArgs() = default;
    AssetCreationArgs(std::string name, int32_t id) : _name(std::move(name)), _id(id) {}

    int32_t ID() const { return _id; }
    // Any value below 2 is stored as 1.
    void SetID(int32_t value) { _id = value < 2 ? 1 : value; }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    AssetCreationInfo* CreationInfo() const { return _creationInfo.Get(); }
    void SetCreationInfo(AssetCreationInfo* value) { _creationInfo = value; }

    // Makes the name unique among `names`: a blank name becomes "Unnamed"; a name already taken, plain or
    // numbered as "Name (n)", becomes "Name (highest n + 1)".
    void ValidateName(const std::vector<std::string>& names);

private:
    std::string _name;
    int32_t _id = 0;
    platform::Ref<AssetCreationInfo> _creationInfo;
};

}  // namespace ZQV_Framework
