#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/VariableBase.h"

namespace Brackenfold::VuvodFramework {

// The stored save text: one JSON array, no blanks, one {"value", "IdVariable"} object per record in list
// order; "value" is null for a record without text and "IdVariable" the lowercase GUID.
struct SaveText {
    static std::string Write(const std::vector<UserVariableBase>& records);

    // Reads a save text: members matched by name in any letter case, others ignored; an empty text or JSON
    // null is an empty save. Records whose GUID does not parse, and later records of a GUID already read,
    // are left out (and logged when `logSkipped`). Nothing, with the reason in `error`, when the text is
    // not JSON or not an array.
    static std::optional<std::vector<UserVariableBase>> Read(std::string_view text, std::string* error = nullptr,
                                                             bool logSkipped = true, size_t* skipped = nullptr);
};

}  // namespace Brackenfold::VuvodFramework
