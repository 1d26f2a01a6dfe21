#include "core/patterns/TypeName.h"

#include "platform/system/TypeName.h"

namespace Fennmoor::Framework::Utilities::Patterns {

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = platform::FullTypeName(type);
    // Drop the namespaces (and enclosing classes) outside any template argument list.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace Fennmoor::Framework::Utilities::Patterns
