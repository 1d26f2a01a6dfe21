/*
 * Checks saved variables against constants or against each other. NVarModifier::Evaluate stops at
 * the first comparison that fails; each comparison finds its variables through SaveManager and
 * hands the second side to Operation as text, which is parsed only for the ordering operators. No
 * result is kept, so every call looks the variables up again.
 */
#include "economy/stores/NVarModifier.h"

#include <optional>

#include "core/save/SaveManager.h"
#include "platform/engine/AssetReader.h"

namespace Brackenfold::VuvodFramework {
using platform::DateTime;

namespace {

const VariableBase* VariableByGuidText(const std::string& text) {
    auto id = platform::Guid::TryParse(text);
    return id ? SaveManager::GetPersistentVariableBase(*id) : nullptr;
}

template <typename T>
bool Compare(operation op, const std::optional<T>& a, const std::optional<T>& b) {
    // Both sides are dereferenced below, so a text that did not parse has to be ruled out first.
    if (!a || !b) return false;
    switch (op) {
        case operation::greater: return *a > *b;
        case operation::less: return *a < *b;
        case operation::greaterEqual: return *a >= *b;
        case operation::lessEqual: return *a <= *b;
        // Operation answers `equal` and `different` before it gets here; an unlisted number read
        // from content ends as false.
        default: return false;
    }
}

}  // namespace

bool NewGenericVarInfo::Operation(const VariableBase* val1, const std::string& val2) const {
    if (!val1) return false;
    // Settled on the raw texts before any parsing, so "1" and "1.0" are not equal here although
    // `greaterEqual` sees the same number in both.
    if (operation == VuvodFramework::operation::equal) return val1->Value() == val2;
    if (operation == VuvodFramework::operation::different) return val1->Value() != val2;
    if (operation == VuvodFramework::operation::greater && val2.empty()) return false;

    if (val1->IdType() == TypeData::DateTime) {
        // With "0", `greater` holds while the saved date is still ahead of the clock. The other
        // ordering operators send "0" through the date parser.
        std::optional<DateTime> other = operation == VuvodFramework::operation::greater && val2 == "0"
                                            ? std::optional<DateTime>(DateTime::Now())  // the device's clock, not the game's
                                            : PersistentTypeData::Parse<DateTime>(val2);
        return Compare(operation, PersistentTypeData::Parse<DateTime>(val1->Value()), other);
    }
    return Compare(operation, PersistentTypeData::Parse<double>(val1->Value()), PersistentTypeData::Parse<double>(val2));
}

bool NewGenericVarInfo::Evaluate() const {
    auto id = platform::Guid::TryParse(variable);
    if (!id) return false;
    const VariableBase* val1 = SaveManager::GetPersistentVariableBase(*id);
    if (!compareVar) return Operation(val1, value);
    const VariableBase* val2 = VariableByGuidText(variableToCompare);
    // Operation copes with a null val1, but val2 is read here and needs its own check.
    return val2 && Operation(val1, val2->Value());
}

void NewGenericVarInfo::Read(const platform::AssetReader& r) {
    r.Read("variable", variable);
    r.Read("operation", operation);
    r.Read("value", value);
    r.Read("compareVar", compareVar);
    r.Read("variableToCompare", variableToCompare);
}

bool NVarModifier::ChangeValues(int index, const platform::Guid& var, operation op, std::string constant) {
    if (index < 0 || static_cast<size_t>(index) >= variables.size()) return false;
    // Building a new comparison also sets compareVar back to false, so an earlier second variable
    // no longer counts.
    variables[static_cast<size_t>(index)] = NewGenericVarInfo(var, op, std::move(constant));
    return true;
}

bool NVarModifier::ChangeValues(int index, const platform::Guid& var, operation op, const platform::Guid& other) {
    if (index < 0 || static_cast<size_t>(index) >= variables.size()) return false;
    variables[static_cast<size_t>(index)] = NewGenericVarInfo(var, op, other);
    return true;
}

bool NVarModifier::Evaluate() const {
    for (const NewGenericVarInfo& v : variables)
        if (!v.Evaluate()) return false;
    return true;
}

void NVarModifier::Read(const platform::AssetReader& r) { r.ReadRecords("variables", variables); }

}  // namespace Brackenfold::VuvodFramework
