/*
 * Turns raw pixel rows into JPEG or PNG bytes held in memory. Both encoders first pass the view
 * through one shared check, which settles the row stride or refuses the view before a library
 * reads a pixel. Each call sets up and releases its own library state, so nothing carries over to
 * the next.
 */
#include "engine/io/image.h"

#include <algorithm>

#include <png.h>
#include <turbojpeg.h>

namespace engine {
namespace {

std::size_t channels(PixelFormat format) {
    return format == PixelFormat::Rgba8 ? 4 : 3;
}

// Handing back the empty result lets an encoder report and leave in one statement; checkedStride
// only wants the message stored.
std::optional<std::vector<std::uint8_t>> fail(std::string* error, std::string why) {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
}

// The stride actually used, or 0 when the view cannot be encoded.
std::size_t checkedStride(const PixelView& image, std::string* error) {
    // The limit holds for PNG too, as both encoders share this check. Past it a stride is at least
    // 3, so 0 is free to mean refusal.
    if (image.width <= 0 || image.height <= 0 || image.width > 65500 || image.height > 65500) {
        fail(error, "image size " + std::to_string(image.width) + "x" +
                        std::to_string(image.height) + " cannot be encoded");
        return 0;
    }
    std::size_t row = static_cast<std::size_t>(image.width) * channels(image.format);
    std::size_t stride = image.stride == 0 ? row : image.stride;
    // The last row needs no padding after it: a 10x3 Rgb8 view with stride 32 has row 30 and needs
    // 32 * 2 + 30 = 94 bytes.
    std::size_t needed = stride * static_cast<std::size_t>(image.height - 1) + row;
    if (stride < row || image.pixels.size() < needed) {
        fail(error, "pixel buffer of " + std::to_string(image.pixels.size()) +
                        " bytes is too small for the image");
        return 0;
    }
    return stride;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodeJpeg(const PixelView& image, int quality,
                                                    std::string* error) {
    std::size_t stride = checkedStride(image, error);
    if (stride == 0) return std::nullopt;
    tjhandle handle = tjInitCompress();
    if (handle == nullptr) return fail(error, "cannot start the JPEG encoder");
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // A null jpeg and no flags make the library allocate the output, so tjFree has to release it.
    // A quality of 0 is used as 1, and 150 as 100.
    int result =
        tjCompress2(handle, image.pixels.data(), image.width, static_cast<int>(stride),
                    image.height, image.format == PixelFormat::Rgba8 ? TJPF_RGBA : TJPF_RGB, &jpeg,
                    &size, TJSAMP_420, std::clamp(quality, 1, 100), 0);
    std::optional<std::vector<std::uint8_t>> bytes;
    // The bytes are copied, or the error text read, before the buffer and handle go.
    if (result == 0)
        bytes.emplace(jpeg, jpeg + size);
    else
        fail(error, std::string("JPEG encoding failed: ") + tjGetErrorStr2(handle));
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> encodePng(const PixelView& image, std::string* error) {
    std::size_t stride = checkedStride(image, error);
    if (stride == 0) return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.format == PixelFormat::Rgba8 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // The row stride is counted in components, not bytes.
    auto rowStride = static_cast<png_int_32>(stride);
    png_alloc_size_t size = 0;
    // Without a target buffer this call only works out the encoded size.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), rowStride,
                                   nullptr)) {
        std::string why = std::string("PNG encoding failed: ") + png.message;
        png_image_free(&png);
        return fail(error, why);
    }
    std::vector<std::uint8_t> bytes(size);
    // Here size goes in as the buffer's capacity and comes back as the bytes written.
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), rowStride,
                                   nullptr)) {
        std::string why = std::string("PNG encoding failed: ") + png.message;
        png_image_free(&png);
        return fail(error, why);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
