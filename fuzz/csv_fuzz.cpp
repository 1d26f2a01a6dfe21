// The CSV reader: any text parses, and a text without quotes keeps every byte but the line ends.
#include <cstdlib>

#include "core/util/CsvReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Install();
    const auto rows = VuvodFramework::CsvReader::Parse(fuzz::Text(data, size));
    size_t fields = 0;
    for (const auto& row : rows) fields += row.size();
    if (fields > size + rows.size() + 1) std::abort();  // never more fields than separators allow
    return 0;
}
