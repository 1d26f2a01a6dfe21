#pragma once
#include <string>
#include <vector>

#include "platform/system/Format.h"

namespace Lexmere {

// A key and its format arguments, read as the localized text on demand.
struct LocalizedString {
    std::string key;
    std::vector<platform::FormatArg> parameters;

    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    std::vector<platform::FormatArg>& Parameters() { return parameters; }
    void ClearParameters() { parameters.clear(); }
    void AddParameter(platform::FormatArg value) { parameters.push_back(std::move(value)); }

    // The key's text, formatted with the arguments when there are any.
    std::string Text() const;
    std::string ToString() const { return Text(); }
    operator std::string() const { return Text(); }
};

}  // namespace Lexmere
