/*
 * Converts a variable's declaration between its run-time record and its asset form, fills the
 * asset form from a reader, and computes the hashes of both.
 */
#include "core/save/VariableRecords.h"

#include "platform/engine/AssetReader.h"

namespace Brackenfold::VuvodFramework {

namespace {
// Folds v into h; the result depends on the order, so callers must keep their field order fixed.
size_t Mix(size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }
}  // namespace

// Uses three of the six fields that equality compares: equal records still hash alike, and records
// differing just in default, tag or description collide.
size_t VariableRev::GetHashCode() const {
    std::hash<std::string> s;
    return Mix(Mix(std::hash<platform::Guid>{}(idVariable), s(variableName)), s(collectionName));
}

VariableDisk VariableRev::ToDisk() const {
    return VariableDisk(variableName, defValueString, typeData, collectionName, description, idVariable);
}

VariableRev VariableRev::FromDisk(const VariableDisk& disk) {
    // GUID text that doesn't parse becomes a default Guid, with no error raised.
    return VariableRev(disk.variableName, disk.defaultValue, disk.typeData, disk.collectionName, disk.description,
                       platform::Guid::TryParse(disk.idVariable).value_or(platform::Guid()));
}

void VariableDisk::Read(const platform::AssetReader& r) {
    r.Read("idVariable", idVariable);
    r.Read("variableName", variableName);
    r.Read("defaultValue", defaultValue);
    int32_t type = 0;
    r.Read("typeData", type);
    typeData = static_cast<TypeData>(type);
    r.Read("collectionName", collectionName);
    r.Read("description", description);
}

size_t VariableDisk::GetHashCode() const {
    std::hash<std::string> s;
    size_t h = 0;
    for (const std::string* f : {&idVariable, &variableName, &defaultValue, &collectionName, &description}) h = Mix(h, s(*f));
    return Mix(h, static_cast<size_t>(typeData));
}

NH_REGISTER_ASSET(VariableDisk);

}  // namespace Brackenfold::VuvodFramework
