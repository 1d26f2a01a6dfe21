/*
 * Turns PNG and JPEG bytes into RGBA pixels and back. Decode picks the decoder by the leading
 * bytes, and both decoders check the header's size before they allocate pixels. Since pixel row 0
 * is the bottom one, every path flips: PNG through a negative stride, JPEG by picking the row for
 * each scanline. PNG failures come back as a zero result, while libjpeg's jump back to a setjmp,
 * which is why the JPEG work sits in two helpers that write into objects owned by their callers.
 */
#include "platform/render2d/ImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>
// libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>

namespace platform {

namespace {

std::string SizeError(long width, long height) {
    return "its size " + std::to_string(width) + " x " + std::to_string(height) + " is outside 1 to " +
           std::to_string(ImageCodec::kMaxSide) + " pixels a side";
}
// Bounds each side to 4096, so a decoded picture takes at most 4096 x 4096 x 4 bytes (64 MiB) and
// a PNG row of 16384 bytes fits the signed 32-bit stride.
bool SizeFits(long width, long height) {
    return width > 0 && height > 0 && width <= ImageCodec::kMaxSide && height <= ImageCodec::kMaxSide;
}

std::optional<ImageCodec::Image> DecodePng(const uint8_t* data, size_t size, std::string& error) {
    // The simplified interface keeps libpng's long jumps inside libpng: a failure answers 0.
    png_image png;
    std::memset(&png, 0, sizeof png);
    // libpng refuses a png_image whose version is not set, so this has to follow the memset.
    png.version = PNG_IMAGE_VERSION;
    // Reads the header only: width, height and format are known after it, the pixels are not.
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        error = std::string("it is not a readable PNG (") + png.message + ")";
        return std::nullopt;
    }
    if (!SizeFits(static_cast<long>(png.width), static_cast<long>(png.height))) {
        error = SizeError(static_cast<long>(png.width), static_cast<long>(png.height));
        // The read was begun but will not be finished, so libpng's internal state has to be
        // released by hand.
        png_image_free(&png);
        return std::nullopt;
    }
    ImageCodec::Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // Must be read before the next line replaces the file's own format with the one wanted for
    // output.
    image.hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    // libpng writes four bytes a pixel straight into these elements, so Color32 has to stay r, g,
    // b, a in that order without padding.
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // A negative stride writes the rows bottom up.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), -static_cast<png_int_32>(png.width * 4), nullptr)) {
        error = std::string("its PNG data is broken (") + png.message + ")";
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

// libjpeg reports errors through a long jump back into DecodeJpegInto; nothing between the jump and its
// target has a destructor to run (libjpeg is C, and the output lives in the caller's frame).
struct JpegErrors {
    // Has to stay the first member: libjpeg knows only the address of pub, and JpegErrorExit casts
    // that back to the whole struct.
    jpeg_error_mgr pub;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error handler does not return. The message is formatted before the
// jump, while the codec object still holds the error's details.
void JpegErrorExit(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    std::longjmp(e->back, 1);
}
// A warning (corrupt or missing data) fails the decode too: a broken picture is refused, not patched.
void JpegMessage(j_common_ptr cinfo, int level) {
    // Negative levels are warnings; levels from 0 up are trace messages and are dropped.
    if (level < 0) JpegErrorExit(cinfo);
}

bool DecodeJpegInto(const uint8_t* data, size_t size, ImageCodec::Image& image, std::string& error) {
    jpeg_decompress_struct cinfo;
    JpegErrors errors;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JpegErrorExit;
    errors.pub.emit_message = JpegMessage;
    errors.message[0] = '\0';
    // Answers 0 when set and 1 after a jump. It comes before jpeg_create_decompress because that
    // call can fail too; the zeroed cinfo then makes the destroy below harmless.
    if (setjmp(errors.back)) {
        error = std::string("it is not a readable JPEG (") + errors.message + ")";
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (!SizeFits(static_cast<long>(cinfo.image_width), static_cast<long>(cinfo.image_height))) {
        error = SizeError(static_cast<long>(cinfo.image_width), static_cast<long>(cinfo.image_height));
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Set between reading the header, which chooses a default, and starting the decompression,
    // which fixes it. The four-byte output matches Color32, with alpha filled as opaque.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    // The output size is settled only by jpeg_start_decompress.
    image.width = static_cast<int>(cinfo.output_width);
    image.height = static_cast<int>(cinfo.output_height);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // jpeg_read_scanlines advances output_scanline. With a height of 60, scanline 0 lands in row
    // 59 and scanline 59 in row 0.
    while (cinfo.output_scanline < cinfo.output_height) {
        // The file's rows come top down.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&image.pixels[static_cast<size_t>(image.height - 1 - cinfo.output_scanline) * image.width]);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// On success *out is a buffer that libjpeg allocated with malloc and the caller must free; *out
// and *outSize must start as null and 0 for it to do so.
bool EncodeJpegInto(int width, int height, const Color32* pixels, int quality, unsigned char** out, unsigned long* outSize,
                    std::string& error) {
    jpeg_compress_struct cinfo;
    JpegErrors errors;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JpegErrorExit;
    errors.message[0] = '\0';
    if (setjmp(errors.back)) {
        error = errors.message;
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 4;
    // jpeg_set_defaults derives the file's colour space from this one, so it has to be set first.
    cinfo.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&cinfo);
    // A quality of 0 becomes 1 and 250 becomes 100. TRUE keeps the quantization tables within
    // baseline JPEG's limits.
    jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The row type is not const, hence the cast; the compressor only reads from it.
        JSAMPROW row = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(&pixels[static_cast<size_t>(height - 1 - cinfo.next_scanline) * width]));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

// The length test comes first so that short input is never read past its end; png_sig_cmp answers
// 0 for a match.
bool ImageCodec::IsPng(const uint8_t* data, size_t size) { return size >= 8 && png_sig_cmp(data, 0, 8) == 0; }
bool ImageCodec::IsJpeg(const uint8_t* data, size_t size) { return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF; }

std::optional<ImageCodec::Image> ImageCodec::Decode(const uint8_t* data, size_t size, std::string& error) {
    if (size == 0 || !data) {
        error = "it is empty";
        return std::nullopt;
    }
    if (IsPng(data, size)) return DecodePng(data, size, error);
    if (IsJpeg(data, size)) {
        // hasAlpha keeps its default of false, as a JPEG carries no transparency.
        Image image;
        if (!DecodeJpegInto(data, size, image, error)) return std::nullopt;
        return image;
    }
    error = "it is neither a PNG nor a JPEG";
    return std::nullopt;
}

std::vector<uint8_t> ImageCodec::EncodePng(int width, int height, const Color32* pixels, bool withAlpha, std::string& error) {
    if (width <= 0 || height <= 0 || !pixels) {
        error = "there are no pixels";
        return {};
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Declared out here because rows may point into it until the second write is done.
    std::vector<uint8_t> packed;
    const void* rows = pixels;
    if (!withAlpha) {
        // Three bytes a pixel without alpha: a 2 x 1 picture packs into 6 bytes.
        packed.resize(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
            packed[i * 3] = pixels[i].r;
            packed[i * 3 + 1] = pixels[i].g;
            packed[i * 3 + 2] = pixels[i].b;
        }
        rows = packed.data();
    }
    const png_int_32 stride = -static_cast<png_int_32>(width * (withAlpha ? 4 : 3));  // bottom-up rows
    png_alloc_size_t size = 0;
    // With no memory to write to, this pass only finds the size needed; the second call writes the
    // file.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, rows, stride, nullptr)) {
        error = png.message;
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, rows, stride, nullptr)) {
        error = png.message;
        return {};
    }
    // The second call sets size to the bytes really written.
    out.resize(size);
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(int width, int height, const Color32* pixels, int quality, std::string& error) {
    if (width <= 0 || height <= 0 || !pixels) {
        error = "there are no pixels";
        return {};
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Lives here and not in EncodeJpegInto, where a long jump could skip its destructor.
    std::vector<uint8_t> out;
    if (EncodeJpegInto(width, height, pixels, quality, &buffer, &size, error)) out.assign(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace platform
