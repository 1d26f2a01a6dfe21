#pragma once
#include <string>
#include <string_view>

namespace BrackenfoldCrossPromo {

// Links that come from the maker's servers (store pages, click addresses) open only with the https,
// http or store schemes ("market", "itms-apps"); any other scheme, or a text that is no address, is
// logged and ignored.
class StoreLinks {
public:
    static bool Allowed(std::string_view url);
    // Opens the link when allowed; false (logged under `context`) otherwise.
    static bool Open(const std::string& url, std::string_view context);
};

}  // namespace BrackenfoldCrossPromo
