#pragma once
#include <string>
#include <string_view>

#include "economy/products/UnlockData.h"

namespace Fennmoor::Nookhaven {

// Where a product keeps its own record (level, progress, use, current skin): the persistent string
// variable whose GUID its unlock record names. The variable must be defined in the save definitions.
struct ProductRecordSave {
    // The stored text; empty when nothing is stored or no such variable is defined.
    static std::string Read(const Data::UnlockData& unlock);
    // Whether the save defines the variable.
    static bool Exists(const Data::UnlockData& unlock);
    // Writes the text. An all-zero GUID logs "No save variable available"; an undefined variable logs
    // `notFound` followed by the save name, `separator` and the GUID text; a variable that does not hold
    // text is logged. Nothing is written then, and the result is false.
    static bool Write(const Data::UnlockData& unlock, const std::string& text, std::string_view notFound,
                      std::string_view separator);
};

}  // namespace Fennmoor::Nookhaven
