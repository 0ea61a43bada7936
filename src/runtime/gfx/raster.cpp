#include "runtime/gfx/raster.hpp"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define MK_RASTER_X86 1
#endif

namespace rt::raster {

void dither_row(std::uint8_t out[16], int level, int x0, int y)
{
    for (int i = 0; i < 16; ++i) out[i] = dithered_in(level, x0 + i, y) ? 1 : 0;
}

namespace {

void blend_row_scalar(Ink* d, const Ink* s, int n, const Map& map, const std::uint8_t* dither, const Ink* mask)
{
    for (int i = 0; i < n; ++i) {
        Ink src = s[i];
        if (src > 15) continue;
        Ink v = map[src];
        if (v == skip || (dither && !dither[i & 15]) || (mask && mask[i] == clear)) continue;
        d[i] = v;
    }
}

#ifdef MK_RASTER_X86
// Sixteen pixels at a time: the map is a 16-entry byte shuffle.
__attribute__((target("ssse3"))) void blend_row_ssse3(Ink* d, const Ink* s, int n, const Map& map,
                                                      const std::uint8_t* dither, const Ink* mask)
{
    const __m128i table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(map.data()));
    const __m128i clear16 = _mm_set1_epi8(static_cast<char>(clear));
    const __m128i skip16 = _mm_set1_epi8(static_cast<char>(skip));
    const __m128i zero = _mm_setzero_si128();
    const __m128i cells = dither ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(dither)) : zero;
    const __m128i drawn = dither ? _mm_cmpgt_epi8(cells, zero) : _mm_set1_epi8(-1);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i v = _mm_shuffle_epi8(table, src);
        __m128i keep = _mm_or_si128(_mm_cmpeq_epi8(src, clear16), _mm_cmpeq_epi8(v, skip16));
        __m128i write = _mm_andnot_si128(keep, drawn);
        if (mask) {
            __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i));
            write = _mm_andnot_si128(_mm_cmpeq_epi8(m, clear16), write);
        }
        __m128i out = _mm_or_si128(_mm_and_si128(write, v), _mm_andnot_si128(write, dst));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
    // The dither repeats every 4 pixels, so the tail starts at a multiple of 16 and still lines up.
    if (i < n) blend_row_scalar(d + i, s + i, n - i, map, dither, mask ? mask + i : nullptr);
}

const bool has_ssse3 = __builtin_cpu_supports("ssse3");
#endif

} // namespace

void blend_row(Ink* d, const Ink* s, int n, const Map& map, const std::uint8_t* dither, const Ink* mask)
{
    if (n <= 0) return;
#ifdef MK_RASTER_X86
    if (has_ssse3) return blend_row_ssse3(d, s, n, map, dither, mask);
#endif
    blend_row_scalar(d, s, n, map, dither, mask);
}

void fill_span(Image& image, int y, int x0, int x1, Ink ink, int level)
{
    if (y < 0 || y >= image.height || level <= 0) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width);
    if (x0 >= x1) return;
    Ink* row = image.row(y);
    if (level >= 16) {
        std::memset(row + x0, ink, static_cast<std::size_t>(x1 - x0));
        return;
    }
    for (int x = x0; x < x1; ++x)
        if (dithered_in(level, x, y)) row[x] = ink;
}

} // namespace rt::raster
