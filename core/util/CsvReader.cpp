#include "core/util/CsvReader.h"

namespace VuvodFramework {

namespace {
bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

std::vector<std::vector<std::string>> CsvReader::Parse(std::string_view text) {
    std::vector<std::vector<std::string>> result;
    std::vector<std::string> row;
    std::string field;
    bool inQuotes = false;
    bool skipWhitespace = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
    };
    auto endRow = [&] {
        endField();
        result.push_back(std::move(row));
        row.clear();
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool last = i + 1 == text.size();
        if (skipWhitespace && IsWhitespace(c)) continue;
        skipWhitespace = false;

        if (inQuotes) {
            if (c == '"' && !last && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field += c;
            }
            if (i + 1 == text.size()) endRow();  // an unclosed quote ends with the text
        } else if (c == '"' && !last) {
            inQuotes = true;  // also in the middle of a field; the quote itself is dropped
        } else if (c == ',') {
            endField();
            if (last) endRow();  // a final comma leaves an empty last field
        } else if (c == '\r' || c == '\n') {
            endRow();
            if (c == '\r' && !last && text[i + 1] == '\n') ++i;
            skipWhitespace = true;
        } else {
            field += c;  // a final quote outside quotes is kept as text
            if (last) endRow();
        }
    }
    return result;
}

}  // namespace VuvodFramework
