/*
 * Holds the forms in which a variable is declared. A typed declaration turns its default into text
 * and derives the tag from its C++ type; from there on a variable is described by texts, a tag and
 * a GUID. VariableRev adds comparison, hashing and conversion to that common base, and
 * VariableDisk is the matching asset, which keeps the GUID as text. The remaining types support
 * the editor and create new GUIDs.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/save/PersistentTypeData.h"
#include "platform/engine/Asset.h"
#include "platform/system/Guid.h"

namespace Brackenfold::VuvodFramework {

// A text wrapper: a Null variable declared with it keeps its default text as it stands instead of JSON.
struct genericClass {
    std::string value;
    genericClass() = default;
    explicit genericClass(std::string v) : value(std::move(v)) {}
    const std::string& ToString() const { return value; }
    bool operator==(const genericClass& o) const { return value == o.value; }
    // Hashes the same text that operator== compares, so equal wrappers hash alike.
    size_t GetHashCode() const { return std::hash<std::string>{}(value); }
};

// The declaration of a variable: where it lives, its default as text, its GUID and tag.
struct NewVariableGenericInfo {
    std::string collectionName;
    std::string variableName;
    std::string defValueString;
    std::string description;
    platform::Guid idVariable;
    TypeData typeData = TypeData::Int;

    // Texts are compared exactly, so names that differ just in letter case count as different.
    bool SameFields(const NewVariableGenericInfo& o) const {
        return collectionName == o.collectionName && variableName == o.variableName && defValueString == o.defValueString &&
               description == o.description && idVariable == o.idVariable && typeData == o.typeData;
    }
};

// A declaration with a typed default; the default text is the value's text, its JSON for records.
template <typename T>
struct NewVariableInfo : NewVariableGenericInfo {
    T defaultValue{};

    // def is moved into defaultValue before the body runs, so the default text below has to be
    // taken from defaultValue; def may be empty by then.
    NewVariableInfo(std::string collection, std::string variable, T def, std::string desc, platform::Guid id) : defaultValue(std::move(def)) {
        collectionName = std::move(collection);
        variableName = std::move(variable);
        description = std::move(desc);
        idVariable = id;
        typeData = PersistentTypeData::TagOf<T>();
        // genericClass has to be tested before the Null tag, which it also carries: its text abc
        // stays abc here, while the next branch would turn the wrapper into JSON. Types with a tag
        // of their own go through ToText.
        if constexpr (std::is_same_v<T, genericClass>) defValueString = defaultValue.value;
        else if constexpr (PersistentTypeData::TagOf<T>() == TypeData::Null) defValueString = detail::RecordToJson(defaultValue);
        else defValueString = PersistentTypeData::ToText(defaultValue);
    }
};

// Declared early because VariableRev names it in ToDisk and FromDisk; an incomplete type is enough
// for those declarations.
struct VariableDisk;

// The record in which a component lists a variable it expects to be defined.
struct VariableRev : NewVariableGenericInfo {
    VariableRev() = default;
    // The variable's name comes first here but the collection's name comes first in AssignValues.
    // Both are strings, so swapping them would still compile.
    VariableRev(std::string variableName, std::string defaultValue, TypeData type, std::string collectionName, std::string description,
                platform::Guid id) {
        AssignValues(std::move(collectionName), std::move(variableName), std::move(defaultValue), type, std::move(description), id);
    }
    void AssignValues(std::string collection, std::string variable, std::string defaultValue, TypeData type, std::string desc,
                      platform::Guid id) {
        collectionName = std::move(collection);
        variableName = std::move(variable);
        defValueString = std::move(defaultValue);
        typeData = type;
        description = std::move(desc);
        idVariable = id;
    }
    // Takes the common base, so a record can be compared directly with a typed declaration; the
    // typed default itself isn't compared, just its text.
    bool operator==(const NewVariableGenericInfo& o) const { return SameFields(o); }
    size_t GetHashCode() const;

    VariableDisk ToDisk() const;
    static VariableRev FromDisk(const VariableDisk& disk);
};

// The asset form of one definition.
struct VariableDisk : platform::Asset {
    // Kept as text, unlike the Guid in the run-time record; VariableRev::FromDisk parses it back.
    std::string idVariable;
    std::string variableName;
    std::string defaultValue;
    TypeData typeData = TypeData::Int;
    std::string collectionName;
    std::string description;

    VariableDisk() = default;
    VariableDisk(std::string variable, std::string def, TypeData type, std::string collection, std::string desc, const platform::Guid& id) {
        AssignValues(std::move(collection), std::move(variable), std::move(def), type, std::move(desc), id);
    }
    // The Asset base is built afresh instead of being copied, so a copy takes over the six
    // declaration fields and nothing from the source's base. Assignment likewise leaves the
    // target's base untouched.
    VariableDisk(const VariableDisk& o) : platform::Asset() { CopyFields(o); }
    VariableDisk& operator=(const VariableDisk& o) {
        CopyFields(o);
        return *this;
    }
    void AssignValues(std::string collection, std::string variable, std::string def, TypeData type, std::string desc,
                      const platform::Guid& id) {
        collectionName = std::move(collection);
        variableName = std::move(variable);
        defaultValue = std::move(def);
        typeData = type;
        description = std::move(desc);
        idVariable = id.ToString();
    }
    void Read(const platform::AssetReader& reader) override;
    // The GUID is compared as text, so the same GUID written in another letter case makes two
    // definitions unequal.
    bool operator==(const VariableDisk& o) const {
        return idVariable == o.idVariable && variableName == o.variableName && defaultValue == o.defaultValue && typeData == o.typeData &&
               collectionName == o.collectionName && description == o.description;
    }
    size_t GetHashCode() const;

private:
    // Serves both the copy constructor and the assignment. A new field must be added here or
    // copies lose it silently, and also to Read, operator== and GetHashCode.
    void CopyFields(const VariableDisk& o) {
        idVariable = o.idVariable;
        variableName = o.variableName;
        defaultValue = o.defaultValue;
        typeData = o.typeData;
        collectionName = o.collectionName;
        description = o.description;
    }
};

// Marks, for the editor, the fields that hold a variable's GUID text; no effect at run time.
struct VariableBaseProperty {
    bool multiple = false;
    bool autoacomplete = false;
    bool dropdown = false;
    std::string variableProperty;
    bool filterCollection = false;
    bool filterType = false;
    std::vector<std::string> collections;
    std::vector<int32_t> types;

    VariableBaseProperty() = default;
    VariableBaseProperty(std::string property, bool filterCollection_, bool filterType_, bool autoacomplete_, bool dropdown_, bool multiple_)
        : multiple(multiple_), autoacomplete(autoacomplete_), dropdown(dropdown_), variableProperty(std::move(property)),
          filterCollection(filterCollection_), filterType(filterType_) {}
    // Restricts by explicit lists of collections and types; variableProperty stays empty and both
    // filter flags stay false.
    VariableBaseProperty(std::vector<std::string> collections_, std::vector<int32_t> types_, bool autoacomplete_, bool dropdown_, bool multiple_)
        : multiple(multiple_), autoacomplete(autoacomplete_), dropdown(dropdown_), collections(std::move(collections_)), types(std::move(types_)) {}
    VariableBaseProperty(bool autoacomplete_, bool dropdown_, bool multiple_) { VariableBasePropertyInitialice(autoacomplete_, dropdown_, multiple_); }
    // Overwrites the three flags and leaves the filters and lists as they are. Three bools in a
    // row are easily swapped, and the order here differs from that of the fields.
    void VariableBasePropertyInitialice(bool autoacomplete_, bool dropdown_, bool multiple_) {
        autoacomplete = autoacomplete_;
        dropdown = dropdown_;
        multiple = multiple_;
    }
};

// New variable identities.
struct IdGenerator {
    static constexpr int64_t baseDateTime = 1000000;
    static platform::Guid Generate() { return platform::Guid::NewGuid(); }
    // The remainder of n divided by 10 (negative for negative n).
    static int64_t lastDigit(int64_t n) { return n % 10; }
};

}  // namespace Brackenfold::VuvodFramework
