#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace VuvodFramework {

// Comma-separated text into rows of fields. Quoted fields may hold commas, line ends and doubled quotes;
// rows end at CR LF, CR or LF (the last one included); whitespace right after a line end (blank lines,
// indentation) is skipped; fields are not trimmed. Stateless: any thread may use it.
class CsvReader {
public:
    static std::vector<std::vector<std::string>> Parse(std::string_view text);
};

}  // namespace VuvodFramework
