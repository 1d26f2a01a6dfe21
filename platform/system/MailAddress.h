#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A mail address read by the addr-spec rule of RFC 5322: a local part (a dot-atom or a quoted
// string), "@", and a domain (a dot-atom or a bracketed literal). The text may also carry a display name
// before the address in angle brackets ("Bob <a@b.c>", "\"Bob B\" <a@b.c>") and blanks around it; the
// address is then the part in the brackets, so `Address()` equals the text only when the text was a bare
// address. Bytes above ASCII count as atom characters (internationalized addresses).
class MailAddress {
public:
    // The address, or none for a text that holds none; never throws.
    static std::optional<MailAddress> TryParse(std::string_view text);

    const std::string& Address() const { return _address; }  // local part, "@", domain, as written
    const std::string& User() const { return _user; }        // the local part (quotes kept)
    const std::string& Host() const { return _host; }        // the domain (brackets kept)
    const std::string& DisplayName() const { return _displayName; }  // "" when none (quotes removed)

private:
    std::string _address, _user, _host, _displayName;
};

}  // namespace platform
