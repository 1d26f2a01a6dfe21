#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A four-part version number: major, minor, build, revision.
class VuvodVersion {
public:
    VuvodVersion() = default;
    VuvodVersion(int32_t major, int32_t minor, int32_t build, int32_t revision) { SetVersion(major, minor, build, revision); }
    explicit VuvodVersion(std::string_view text) { SetVersion(text); }

    void SetVersion(int32_t major, int32_t minor, int32_t build, int32_t revision);
    // The first four runs of decimal digits of the text, in order; missing parts are 0. A run too long
    // for 32 bits is 0, with a log line.
    void SetVersion(std::string_view text);

    int32_t Major() const { return codeVersion[0]; }
    int32_t Minor() const { return codeVersion[1]; }
    int32_t Build() const { return codeVersion[2]; }
    int32_t Revision() const { return codeVersion[3]; }
    std::array<int32_t, 4>& GetArray() { return codeVersion; }
    std::string ToString() const;
    bool Equals(const VuvodVersion& other) const { return codeVersion == other.codeVersion; }

    friend bool operator==(const VuvodVersion& a, const VuvodVersion& b) { return a.Equals(b); }
    friend auto operator<=>(const VuvodVersion& a, const VuvodVersion& b) { return a.codeVersion <=> b.codeVersion; }
    // Adds 1 to the revision of this version.
    VuvodVersion& operator++() {
        ++codeVersion[3];
        return *this;
    }

    std::array<int32_t, 4> codeVersion{0, 0, 0, 0};
};
