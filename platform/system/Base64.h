#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Base64 of RFC 4648 (the standard alphabet, "=" padding).
class Base64 {
public:
    static std::string Encode(const uint8_t* data, size_t size);
    static std::string Encode(std::string_view bytes) {
        return Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    static std::string Encode(const std::vector<uint8_t>& bytes) { return Encode(bytes.data(), bytes.size()); }
    // The bytes, or none for a text that is not padded Base64: a length that is not a multiple of four, a
    // character outside the alphabet (blanks and line breaks included), padding anywhere but at the end, or
    // padding bits that are not zero.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace platform
