#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/PersistentTypeData.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"

namespace Brackenfold {

// The tool that created a variable definition.
enum class VarOwner : int32_t {
    System = 0,
    SaveManagerGUI = 1,
    SaveManagerCode = 2,
    InventoryManager = 3,
    Tutorial = 4,
    ActivitySystem = 5,
    FennmoorData = 6,
};

}  // namespace Brackenfold

namespace Brackenfold::VuvodFramework {

class Collection;
struct VariableRev;

// One stored value: the variable's GUID text and its value text (no text at all is allowed).
struct UserVariableBase {
    std::string idVariable;
    std::optional<std::string> value;

    UserVariableBase() = default;
    UserVariableBase(std::string id, std::optional<std::string> text) : idVariable(std::move(id)), value(std::move(text)) {}

    // Parses idVariable (ValueFormatError when it is not a GUID).
    platform::Guid IdVariable() const;
    // Stores the GUID's lowercase 8-4-4-4-12 text.
    void SetIdVariable(const platform::Guid& id) { idVariable = id.ToString(); }
    int CompareTo(const UserVariableBase& other) const { return idVariable.compare(other.idVariable); }
};

// The definition of one persistent variable, and the object its value is read and written through. The
// first seven fields are authored in the definitions asset.
class VariableBase {
public:
    std::string idVariable;
    std::string nameVariable;
    std::string description;
    std::string nameCollection;
    VarOwner owner = VarOwner::System;
    TypeData idType = TypeData::Int;
    std::string defaultValue;

    // Raised after every write of the value.
    platform::Event<> ChangeVariableEvent;

    VariableBase() = default;
    VariableBase(std::string id, std::string name, std::string collection, TypeData type, std::string defaultText,
                 VarOwner owner = VarOwner::SaveManagerCode, std::string description = {});
    virtual ~VariableBase() = default;

    // The GUID, parsed on first use and kept (ValueFormatError when the authored text is not a GUID).
    const platform::Guid& IdVariable() const;
    const std::string& StringIdVariable() const { return idVariable; }
    virtual TypeData IdType() const { return idType; }
    virtual const std::string& NameVariable() const { return nameVariable; }
    virtual const std::string& Description() const { return description; }
    virtual const std::string& NameCollection() const { return nameCollection; }
    const std::string& DefaultValue() const { return defaultValue; }
    VarOwner Owner() const { return owner; }
    // Collection name, ":", variable name.
    std::string FullPath() const { return nameCollection + ":" + nameVariable; }
    // The collection of that name among the active definitions; null when there is none.
    VuvodFramework::Collection* Collection() const;
    // The data type of the tag (null outside the table), kept after the first use.
    const std::type_info* DataType() const;

    // The stored text of this GUID, or the default text when none is stored.
    std::string Value() const;
    // The same without a copy; valid until the stored values next change.
    const std::string& CurrentText() const;
    // Stores a value text as it stands, on the active definitions, then raises ChangeVariableEvent.
    void SetValueText(const std::string& text);
    // Whether a text is stored for this GUID.
    bool saved() const;

    // The current value as T; ConversionError when the text does not convert.
    template <typename T>
    T GetValue() const {
        return ReadPersistentText<T>(CurrentText(), idType);
    }
    template <typename T>
    T GetValue(bool& def) const {
        const std::string* stored = StoredText();
        def = stored == nullptr;
        return ReadPersistentText<T>(stored ? *stored : defaultValue, idType);
    }
    // The current value as the data type of the tag (a Null variable gives its text).
    PersistentValue GetValue() const { return ReadAs(CurrentText(), DataType()); }
    PersistentValue GetValue(const std::type_info& type) const { return ReadAs(CurrentText(), &type); }

    template <typename T>
    T GetDefaultValue() const {
        return ReadPersistentText<T>(defaultValue, idType);
    }
    PersistentValue GetDefaultValue() const { return ReadAs(defaultValue, DataType()); }
    PersistentValue GetDefaultValue(const std::type_info& type) const { return ReadAs(defaultValue, &type); }
    // The zero value of a plain value type; no value for text and other types.
    static PersistentValue GetDefaulTypetValue(const std::type_info& type);

    // Writes a typed value: the value's own text when its tag is the variable's, otherwise a logged
    // conversion to the variable's data type ("The type dont match in "); a pairing that cannot convert is
    // logged ("Invalid Cast in ... !!!") and stores nothing. A text that does not parse throws ValueFormatError.
    // A number that is not finite is logged and stores nothing.
    template <typename U>
    void SetValue(const U& data) {
        constexpr TypeData tag = PersistentTypeData::TagOf<U>();
        // A Float or Double that could not be read back is not stored.
        if constexpr (std::is_floating_point_v<U>) {
            if (!std::isfinite(data) && (idType == TypeData::Float || idType == TypeData::Double)) {
                if (tag != idType) WarnTypeMismatch();
                return LogNonFinite();
            }
        }
        if (tag == idType) {
            if constexpr (tag == TypeData::Null) SetValueText(detail::RecordToJson(data));
            else SetValueText(PersistentTypeData::ToText(data));
            return;
        }
        WarnTypeMismatch();
        std::optional<std::string> converted;
        if constexpr (tag != TypeData::Null) converted = PersistentTypeData::ConvertForTag(detail::AsPlain(data), idType);
        if (!converted) {
            LogInvalidCast();
            return;
        }
        SetValueText(*converted);
    }
    template <typename U>
    bool ValidateType(const U& = U{}) const {
        return PersistentTypeData::TagOf<U>() == idType;
    }

    virtual int CompareTo(const VariableBase& other) const;
    virtual bool Equals(const VariableBase& other) const;
    virtual size_t GetHashCode() const;
    bool operator==(const VariableBase& other) const { return Equals(other); }

    // A stored value record of this GUID holding the default text.
    UserVariableBase ToUserVariable() const;
    VariableRev GetVariableRev() const;

private:
    // The stored text of this GUID (null when none); valid until the stored values next change.
    const std::string* StoredText() const;
    static PersistentValue ReadAs(const std::string& text, const std::type_info* type);
    void WarnTypeMismatch() const;
    void LogInvalidCast() const;
    void LogNonFinite() const;

    mutable std::optional<platform::Guid> _guidVariable;
    mutable const std::type_info* _dataType = nullptr;
};

}  // namespace Brackenfold::VuvodFramework
