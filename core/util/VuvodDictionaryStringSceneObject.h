#pragma once
#include <string>

#include "core/util/VuvodSerializableDictionary.h"
#include "platform/dialogue/Character.h"

namespace VuvodFramework {

// Dialogue characters by name, storable like any serializable dictionary.
class VuvodDictionaryStringSceneObject
    : public VuvodSerializableDictionary<std::string, platform::Ref<platform::dialogue::Character>> {
public:
    using VuvodSerializableDictionary::VuvodSerializableDictionary;
};

}  // namespace VuvodFramework
