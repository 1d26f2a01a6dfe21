// Addresses: any text parses or is refused; escaping round-trips; a redirect from a parsed address to
// any location is followed or refused, never from https down to http.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

using platform::net::HttpClient;
using platform::net::Url;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Install();
    const std::string_view text = fuzz::Text(data, size);
    if (Url::Unescape(Url::Escape(text)) != text) std::abort();
    if (Url::Unescape(Url::EscapeForm(text), true) != text) std::abort();
    (void)Url::Unescape(text, true);
    const size_t cut = text.find('\n');
    auto from = Url::Parse(text.substr(0, cut));
    if (!from) return 0;
    if (from->port <= 0 || from->port > 65535 || from->pathAndQuery.empty() || from->pathAndQuery[0] != '/') std::abort();
    if (cut == std::string_view::npos) return 0;
    auto hop = HttpClient::Redirect(*from, text.substr(cut + 1));
    if (hop.to && from->scheme == "https" && hop.to->scheme == "http") std::abort();
    if (hop.to && hop.keepsCredentials && hop.to->Origin() != from->Origin()) std::abort();
    return 0;
}
