/*
 * Tests Texture2D through pictures it encodes itself, so no image files are needed. Pattern
 * supplies varied pixels, EncodeToPNG and EncodeToJPG turn them into bytes, and LoadImage reads
 * those bytes into a second texture of another size, which shows that size, format and pixels are
 * all replaced. PngHeader, with Crc32 for its checksums, builds small PNG files whose header
 * claims a size that no pixel data backs. A testkit::World is created first in every test, before
 * the textures are made.
 */
#include "platform/render2d/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render2d/ImageCodec.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

namespace platform {
namespace {

// Pixels that differ in every channel, transparency included.
std::vector<Color32> Pattern(int width, int height) {
    // The casts wrap modulo 256, so large sizes are fine. At x = 24 the alpha is 255 - 264 = -9,
    // stored as 247. At 13 wide the alpha runs from 255 down to 123 without wrapping.
    std::vector<Color32> out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.push_back(Color32(static_cast<uint8_t>(x * 37 + y), static_cast<uint8_t>(y * 53), static_cast<uint8_t>(x * y * 7 + 3),
                                  static_cast<uint8_t>(255 - x * 11)));
    return out;
}

// PNG is lossless, so the comparison is exact. For RGB24 the pattern's alpha has to be dropped by
// the source texture as well, otherwise source and loaded picture would differ.
TEST(Texture2DTest, PngRoundTripIsExactInBothFormats) {
    testkit::World world;
    for (TextureFormat format : {TextureFormat::RGB24, TextureFormat::ARGB32}) {
        SCOPED_TRACE(TextureFormatName(format));
        Texture2D* source = Texture2D::Create(13, 7, format, false);
        source->SetPixels32(Pattern(13, 7));
        const std::vector<uint8_t> png = source->EncodeToPNG();
        ASSERT_TRUE(ImageCodec::IsPng(png.data(), png.size()));

        // Starts with another size, and for the RGB24 round with another format too, so the checks
        // below pass only if LoadImage replaces them.
        Texture2D* loaded = Texture2D::Create(2, 2, TextureFormat::ARGB32, false);
        ASSERT_TRUE(loaded->LoadImage(png));
        EXPECT_EQ(loaded->width, 13);
        EXPECT_EQ(loaded->height, 7);
        EXPECT_EQ(loaded->format(), format);
        EXPECT_EQ(loaded->GetPixels32(), source->GetPixels32()) << "RGB24 keeps no transparency: its alpha reads 255 on both";
        EXPECT_EQ(loaded->DrawnPixels(), loaded->GetPixels32()) << "a loaded picture is applied";
        // Row 0 is the bottom row, as drawn.
        EXPECT_EQ(loaded->GetPixel(12, 6), source->GetPixel(12, 6));
    }
}

// JPEG is lossy, so only the size, the format and the four corners are checked, the corners with a
// tolerance.
TEST(Texture2DTest, AJpegDecodesToItsSize) {
    testkit::World world;
    Texture2D* source = Texture2D::Create(12, 7, TextureFormat::RGB24, false);
    // Red grows from left to right and blue from bottom to top, each from 0 to 1. A picture
    // flipped either way would swap 0 and 255 at the corners, far beyond the tolerance of 40.
    std::vector<Color> colors;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x) colors.push_back(Color(x / 11.0f, 0.5f, y / 6.0f));
    source->SetPixels(colors);
    const std::vector<uint8_t> jpeg = source->EncodeToJPG(95);
    ASSERT_TRUE(ImageCodec::IsJpeg(jpeg.data(), jpeg.size()));

    Texture2D* loaded = Texture2D::Create(2, 2);
    ASSERT_TRUE(loaded->LoadImage(jpeg));
    EXPECT_EQ(loaded->width, 12);
    EXPECT_EQ(loaded->height, 7);
    EXPECT_EQ(loaded->format(), TextureFormat::RGB24);
    // Lossy, but near, and the right way up.
    for (auto [x, y] : {std::pair{0, 0}, {11, 0}, {0, 6}, {11, 6}}) {
        // Compared as bytes, so the tolerance is in steps of 0 to 255 summed over red, green and
        // blue. Subtracting two uint8_t values gives an int, so a negative difference reaches
        // std::abs intact.
        const Color32 got = Color32::From(loaded->GetPixel(x, y)), want = Color32::From(source->GetPixel(x, y));
        EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 40) << x << "," << y;
    }
}

// The CRC-32 that PNG chunks carry, computed bit by bit from the low end without a table. It must
// be right here, or a decoder could reject the file for its checksum before looking at the claimed
// size.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG signature and a well-formed header chunk of that size, then an empty data chunk unless
// `headerOnly`: a file that claims the size and holds nothing.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height, bool headerOnly = false) {
    // The signature, then the length of the header chunk: 13 bytes, made of 4 for the width, 4 for
    // the height and the 5 written after them.
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    auto be32 = [&](uint32_t v) {
        // PNG numbers are big-endian, highest byte first: 4097 is written as 0, 0, 16, 1.
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    };
    // Kept as an index, not a pointer, because the vector may reallocate while it grows. It marks
    // the chunk's type, since the checksum covers type and data but not the length before them.
    const size_t chunk = out.size();
    out.insert(out.end(), {'I', 'H', 'D', 'R'});
    be32(width);
    be32(height);
    out.insert(out.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    be32(Crc32(&out[chunk], out.size() - chunk));
    if (headerOnly) return out;
    // A data chunk of length 0, so its checksum covers just the four type letters.
    be32(0);
    const size_t data = out.size();
    out.insert(out.end(), {'I', 'D', 'A', 'T'});
    be32(Crc32(&out[data], 4));
    return out;
}

// Each case must fail, log its reason and change nothing. The sizes sit on both sides of the
// allowed range: 0 is below it, and 4097 is the first value above 4096.
TEST(Texture2DTest, BrokenTruncatedAndOversizedPicturesLeaveTheTextureAsItWas) {
    testkit::World world;
    Texture2D* source = Texture2D::Create(40, 30, TextureFormat::ARGB32, false);
    source->SetPixels32(Pattern(40, 30));
    const std::vector<uint8_t> png = source->EncodeToPNG(), jpeg = source->EncodeToJPG();

    // `why` is a piece of text that the log must contain, so a case fails when the picture is
    // refused for another reason than the expected one.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;
    } cases[] = {
        {"zero bytes", {}, "it is empty"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither a PNG nor a JPEG"},
        {"truncated PNG", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2), "PNG"},
        {"PNG header of 1 x 100000", PngHeader(1, 100000), "1 x 100000 is outside 1 to 4096"},
        {"PNG header of 4097 x 1", PngHeader(4097, 1), "4097 x 1 is outside"},
        {"PNG header of 0 x 5", PngHeader(0, 5), "PNG"},
        {"PNG of 16 x 16 without its data", PngHeader(16, 16), "PNG"},
        {"PNG cut after its header", PngHeader(16, 16, true), "PNG"},
        {"truncated JPEG", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), "JPEG"},
        {"JPEG signature only", {0xFF, 0xD8, 0xFF}, "JPEG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message logged by an earlier case cannot satisfy this
        // one.
        testkit::LogCapture log;
        Texture2D* texture = Texture2D::Create(3, 2, TextureFormat::RGB24, false);
        // One red pixel among black ones, so that a texture whose pixels were started over would
        // differ from `before`.
        texture->SetPixel(1, 1, Color::red());
        const std::vector<Color32> before = texture->GetPixels32();
        EXPECT_FALSE(texture->LoadImage(c.bytes));
        EXPECT_EQ(texture->width, 3);
        EXPECT_EQ(texture->height, 2);
        EXPECT_EQ(texture->format(), TextureFormat::RGB24);
        EXPECT_EQ(texture->GetPixels32(), before);
        EXPECT_TRUE(log.ContainsSubstring("cannot be loaded into")) << "logged";
        EXPECT_TRUE(log.ContainsSubstring(c.why));
    }
}

TEST(Texture2DTest, PixelsAreSetReadAppliedAndFreed) {
    testkit::World world;
    testkit::LogCapture log;
    Texture2D* rgb = Texture2D::Create(2, 2, TextureFormat::RGB24, false);
    rgb->SetPixel(0, 1, Color(1, 0, 0, 0.25f));
    EXPECT_EQ(Color32::From(rgb->GetPixel(0, 1)), Color32(255, 0, 0, 255)) << "RGB24 keeps no transparency";
    // x = -5 is clamped to 0 and y = 9 to 1, the top row of a 2 x 2 texture.
    EXPECT_EQ(rgb->GetPixel(-5, 9), rgb->GetPixel(0, 1)) << "clamped to the edge";
    EXPECT_TRUE(rgb->DrawnPixels().empty()) << "nothing drawn before Apply";
    rgb->Apply();
    EXPECT_EQ(rgb->DrawnPixels(), rgb->GetPixels32());

    const std::vector<Color32> kept = rgb->GetPixels32();
    // Three colors for a texture of four pixels: the call must be refused as a whole, not fill the
    // first three.
    rgb->SetPixels(std::vector<Color>(3, Color::white()));
    EXPECT_EQ(rgb->GetPixels32(), kept);
    EXPECT_TRUE(log.ContainsSubstring("3 pixels were given"));

    // 20000 is above kMaxSide (16384). Create still returns a texture, so the calls below need no
    // null check.
    Texture2D* huge = Texture2D::Create(20000, 1);
    EXPECT_FALSE(huge->HasPixels());
    EXPECT_TRUE(log.ContainsSubstring("20000 x 1 pixels cannot be made"));
    EXPECT_TRUE(huge->EncodeToPNG().empty());

    Object::DestroyImmediate(rgb);
    EXPECT_TRUE(rgb->Pixels32().empty()) << "destroying frees the pixels";
}

}  // namespace
}  // namespace platform
