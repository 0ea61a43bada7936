/*
 * Reads and writes indexed PNGs through libpng and turns its errors into std::runtime_error. The
 * error handler stores the message in a `Failure` and jumps back to the `setjmp` of the running
 * function, which destroys the libpng structures and then throws; `File` closes the file on every
 * way out. The reader goes from signature to size, palette and pixels, and refuses a file at the
 * first of these that does not fit. The writer gives the 16 colours their palette entries and
 * makes clear transparent.
 */
#include "runtime/gfx/png.hpp"

#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

// A fixed buffer, so that filling it before the jump allocates nothing; a longer message is cut at
// 255 characters.
struct Failure {
    char message[256] = "";
};

extern "C" void on_png_error(png_structp png, png_const_charp message)
{
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    // libpng requires that an error handler never returns; the jump lands at the `setjmp` of the
    // function that made `png`.
    png_longjmp(png, 1);
}

extern "C" void on_png_warning(png_structp, png_const_charp) {}

struct File {
    std::FILE* f = nullptr;
    ~File()
    {
        if (f) std::fclose(f);
    }
};

std::runtime_error failed(const std::filesystem::path& file, const std::string& reason)
{
    return std::runtime_error(file.string() + ": " + reason);
}

} // namespace

Image read_indexed_png(const std::filesystem::path& file)
{
    File in;
    in.f = std::fopen(file.c_str(), "rb");
    if (!in.f) throw failed(file, "cannot be opened");
    unsigned char signature[8] = {};
    // A file shorter than 8 bytes is refused here too. These bytes are now consumed, which is why
    // `png_set_sig_bytes` is told about them below.
    if (std::fread(signature, 1, 8, in.f) != 8 || png_sig_cmp(signature, 0, 8) != 0) throw failed(file, "is not a PNG");

    Failure failure;
    Image image;
    std::vector<png_bytep> rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // `info` is null whichever of the two allocations failed; the destroy call accepts a null
    // `png`.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw failed(file, "cannot be read (out of memory)");
    }
    int colour_type = 0, palette_size = 0;
    png_colorp palette = nullptr;
    // Errors inside libpng come back here; only objects made before this point live across the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw failed(file, std::string("is damaged: ") + failure.message);
    }
    png_init_io(png, in.f);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    // A damaged header can claim billions of pixels: refuse it by name before making room for them.
    const png_uint_32 claimed_width = png_get_image_width(png, info), claimed_height = png_get_image_height(png, info);
    // 2^28 is 268435456, so 16384 x 16384 just passes. The product is taken in double because
    // 65536 x 65536 would wrap to 0 in 32 bits.
    constexpr double most_pixels = 1 << 28;
    if (static_cast<double>(claimed_width) * claimed_height > most_pixels) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw failed(file, "is larger than any picture of the game (" + std::to_string(claimed_width) + " x " +
                               std::to_string(claimed_height) + ")");
    }
    colour_type = png_get_color_type(png, info);
    if (colour_type == PNG_COLOR_TYPE_PALETTE) {
        // Indices of 1, 2 or 4 bits are spread to one byte each, their values unchanged, to match
        // `Ink`; `png_read_update_info` puts this into effect before any row is read.
        if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
        png_get_PLTE(png, info, &palette, &palette_size);
        png_read_update_info(png, info);
        image =
            Image(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)));
        rows.resize(static_cast<std::size_t>(image.height));
        for (int y = 0; y < image.height; ++y) rows[y] = image.row(y);
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    }
    // The palette lives in the read structures: check it before they go.
    std::string wrong_colour;
    // A mismatch is only noted here, because throwing before the structures are destroyed would
    // leak them. A palette shorter than 16 is checked as far as it goes, and entries from 16 on
    // are ignored.
    for (int i = 0; i < std::min(palette_size, 16) && colour_type == PNG_COLOR_TYPE_PALETTE; ++i) {
        Colour c = make_colour(palette[i].red, palette[i].green, palette[i].blue);
        if (c != palette_colours[i] && wrong_colour.empty())
            wrong_colour =
                "palette entry " + std::to_string(i) + " is not colour " + std::to_string(i) + " of the picture";
    }
    png_destroy_read_struct(&png, &info, nullptr);

    if (colour_type != PNG_COLOR_TYPE_PALETTE) throw failed(file, "is not an indexed PNG");
    if (!wrong_colour.empty()) throw failed(file, wrong_colour);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        Ink v = image.pixels[i];
        if (v > 15 && v != clear) {
            // At width 384, i = 1000 gives x = 232 and y = 2.
            int x = static_cast<int>(i % static_cast<std::size_t>(image.width));
            int y = static_cast<int>(i / static_cast<std::size_t>(image.width));
            throw failed(file, "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") has index " +
                                   std::to_string(v) + ", neither one of the 16 colours nor clear (255)");
        }
    }
    return image;
}

void write_png(const std::filesystem::path& file, const Image& image)
{
    File out;
    out.f = std::fopen(file.c_str(), "wb");
    if (!out.f) throw failed(file, "cannot be written");
    Failure failure;
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) rows[y] = const_cast<png_bytep>(image.row(y));
    // All 256 entries are written so that index 255, clear, has one; those from 16 on stay black.
    png_color colours[256] = {};
    for (int i = 0; i < 16; ++i)
        colours[i] = {static_cast<png_byte>(colour_red(palette_colours[i])),
                      static_cast<png_byte>(colour_green(palette_colours[i])),
                      static_cast<png_byte>(colour_blue(palette_colours[i]))};
    png_byte alpha[256];
    for (png_byte& a : alpha) a = 255;
    alpha[clear] = 0;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw failed(file, "cannot be written (out of memory)");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw failed(file, std::string("cannot be written: ") + failure.message);
    }
    png_init_io(png, out.f);
    // Eight bits per index lets the rows go out just as they lie in memory.
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, 256);
    png_set_tRNS(png, info, alpha, 256, nullptr);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

} // namespace rt
