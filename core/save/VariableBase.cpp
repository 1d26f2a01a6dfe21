/*
 * Resolves a variable's current text and turns texts into typed values. Reads ask the active
 * SaveController for a text stored under the variable's GUID and fall back to the default; writes
 * go to the same controller and then raise the change event. Nothing stored is kept in the
 * variable itself, only its parsed GUID and its type lookup are cached.
 */
#include "core/save/VariableBase.h"

#include "core/save/Collection.h"
#include "core/save/SaveManager.h"
#include "core/save/VariableRecords.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {

using platform::Guid;

// Parses the text on every call and throws ValueFormatError when it is not a GUID.
platform::Guid UserVariableBase::IdVariable() const {
    if (auto g = Guid::TryParse(idVariable)) return *g;
    throw ValueFormatError("The stored GUID text \"" + idVariable + "\" is not a GUID.");
}

VariableBase::VariableBase(std::string id, std::string name, std::string collection, TypeData type, std::string defaultText,
                           VarOwner owner_, std::string description_)
    : idVariable(std::move(id)),
      nameVariable(std::move(name)),
      description(std::move(description_)),
      nameCollection(std::move(collection)),
      owner(owner_),
      idType(type),
      defaultValue(std::move(defaultText)) {}

const platform::Guid& VariableBase::IdVariable() const {
    // A non-empty GUID is parsed once and then reused, so a later change to idVariable is not
    // picked up here. An empty one counts as not yet parsed and is read again on each call.
    if (!_guidVariable || _guidVariable->IsEmpty()) {
        auto g = Guid::TryParse(idVariable);
        if (!g) throw ValueFormatError("The variable GUID text \"" + idVariable + "\" is not a GUID.");
        _guidVariable = *g;
    }
    return *_guidVariable;
}

VuvodFramework::Collection* VariableBase::Collection() const {
    SaveController* active = SaveManager::SaveScritableFile();
    return active ? active->Collections.GetCollection(nameCollection) : nullptr;
}

const std::type_info* VariableBase::DataType() const {
    // Only a non-null result is kept; a null one is looked up again on the next call.
    if (!_dataType) _dataType = PersistentTypeData::GetTypeFromEnum(idType);
    return _dataType;
}

const std::string* VariableBase::StoredText() const {
    SaveController* active = SaveManager::SaveScritableFile();
    // IdVariable() is evaluated only with an active controller, so a malformed GUID throws in that
    // case and goes unnoticed otherwise.
    return active ? active->StoredText(IdVariable()) : nullptr;
}

const std::string& VariableBase::CurrentText() const {
    const std::string* stored = StoredText();
    // The pointer decides, not the content: a stored empty text still wins over the default. With
    // default "7", a stored "12" gives "12" and a null pointer gives "7". The result is a
    // reference to one of the two strings, while Value() hands out a copy.
    return stored ? *stored : defaultValue;
}

std::string VariableBase::Value() const { return CurrentText(); }

bool VariableBase::saved() const { return StoredText() != nullptr; }

void VariableBase::SetValueText(const std::string& text) {
    // The store comes before the event, so listeners run after the controller call. Without an
    // active controller nothing is stored, yet the event is still raised; a malformed GUID throws
    // before it.
    if (SaveController* active = SaveManager::SaveScritableFile()) active->SetVariableValue(IdVariable(), text);
    ChangeVariableEvent.Raise();
}

PersistentValue VariableBase::ReadAs(const std::string& text, const std::type_info* type) {
    // A null type yields a value-initialized result, while a type with no branch below throws
    // InvalidCastError.
    if (!type) return {};
    if (*type == typeid(int32_t)) return ReadPersistentText<int32_t>(text, TypeData::Int);
    if (*type == typeid(float)) return ReadPersistentText<float>(text, TypeData::Float);
    if (*type == typeid(double)) return ReadPersistentText<double>(text, TypeData::Double);
    if (*type == typeid(bool)) return ReadPersistentText<bool>(text, TypeData::Bool);
    if (*type == typeid(platform::DateTime)) return ReadPersistentText<platform::DateTime>(text, TypeData::DateTime);
    if (*type == typeid(std::string)) return text;
    throw InvalidCastError(std::string("A variable value cannot be read as ") + type->name() + ".");
}

PersistentValue VariableBase::GetDefaulTypetValue(const std::type_info& type) {
    if (type == typeid(int32_t)) return int32_t{0};
    if (type == typeid(float)) return 0.0f;
    if (type == typeid(double)) return 0.0;
    if (type == typeid(bool)) return false;
    if (type == typeid(platform::DateTime)) return platform::DateTime();
    // Types without a branch end here, std::string included, although ReadAs does accept it.
    return {};
}

void VariableBase::WarnTypeMismatch() const { platform::Log::Warning("The type dont match in " + nameVariable); }
void VariableBase::LogInvalidCast() const { platform::Log::Error("Invalid Cast in " + nameVariable + "!!!"); }
void VariableBase::LogNonFinite() const {
    platform::Log::Error("[SaveManager] \"" + FullPath() + "\" was not stored: its value is not a finite number; the last value is kept.");
}

// Compares the id texts character by character, not as GUIDs: "0A…" sorts before "0a…" even when
// both spell the same GUID.
int VariableBase::CompareTo(const VariableBase& other) const { return idVariable.compare(other.idVariable); }

bool VariableBase::Equals(const VariableBase& other) const {
    // The cached GUID and type are left out, so having called a getter does not affect equality.
    return idVariable == other.idVariable && nameVariable == other.nameVariable && nameCollection == other.nameCollection &&
           idType == other.idType && owner == other.owner && defaultValue == other.defaultValue && description == other.description;
}

size_t VariableBase::GetHashCode() const {
    size_t h = 0;
    // Each step depends on the hash so far, so the order of the fields matters. The fields are the
    // ones Equals compares, which keeps equal variables on equal hashes; change both together.
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    std::hash<std::string> s;
    mix(s(idVariable));
    mix(s(nameVariable));
    mix(s(nameCollection));
    mix(static_cast<size_t>(idType));
    mix(static_cast<size_t>(owner));
    mix(s(defaultValue));
    mix(s(description));
    return h;
}

// Carries the default, not the stored text, and rewrites the id through the parsed GUID, which
// throws if it is malformed.
UserVariableBase VariableBase::ToUserVariable() const { return UserVariableBase(IdVariable().ToString(), defaultValue); }

VariableRev VariableBase::GetVariableRev() const {
    return VariableRev(nameVariable, defaultValue, idType, nameCollection, description, IdVariable());
}

}  // namespace Brackenfold::VuvodFramework
