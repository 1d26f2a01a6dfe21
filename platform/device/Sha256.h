/*
 * Computes SHA-256 digests, either piece by piece with Update calls closed by Finish, or in one
 * step from a whole byte string.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::device {

// SHA-256 (FIPS 180-4).
class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;
    Sha256();
    void Update(const uint8_t* data, size_t size);
    // The size is passed along, so zero bytes inside the view are hashed like others.
    void Update(std::string_view bytes) { Update(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()); }
    Digest Finish();

    static Digest Hash(std::string_view bytes);
    // The digest as 64 lower-case hexadecimal digits.
    static std::string HexOf(std::string_view bytes);
    static std::string ToHex(const Digest& digest);

private:
    void Block(const uint8_t* block);
    std::array<uint32_t, 8> _state;
    std::array<uint8_t, 64> _buffer{};
    size_t _buffered = 0;
    uint64_t _length = 0;
};

}  // namespace platform::device
