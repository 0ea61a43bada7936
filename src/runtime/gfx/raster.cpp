/*
 * Moves rows of one-byte inks to a target: each source ink is looked up in a 16-entry map and
 * written unless the source is clear, the map says `skip`, or the dither or mask holds the pixel
 * back. The public functions choose at run time between SSSE3 kernels and plain loops, and
 * `blend_rows` sends blocks narrower than 16 pixels to a loop of their own. All these paths carry
 * the same rule, so a change to it must be made in each. They agree as long as source pixels are 0
 * to 15 or clear.
 */
#include "runtime/gfx/raster.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define MK_RASTER_X86 1
#endif

namespace rt::raster {

void dither_row(std::uint8_t out[16], int level, int x0, int y)
{
    // At level 4, row 0 of the matrix (0, 8, 2, 10) gives 1, 0, 1, 0, repeated; the `& 3` in
    // `dithered_in` keeps the pattern in step for negative x as well.
    for (int i = 0; i < 16; ++i) out[i] = dithered_in(level, x0 + i, y) ? 1 : 0;
}

namespace {

void blend_row_scalar(Ink* d, const Ink* s, int n, const Map& map, const std::uint8_t* dither, const Ink* mask)
{
    for (int i = 0; i < n; ++i) {
        Ink src = s[i];
        // Tested before the lookup, because the map has only 16 entries; clear drops out here.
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
    // Turns the 0 and 1 bytes into 0x00 and 0xFF, as the bitwise selection below needs whole-byte
    // masks.
    const __m128i drawn = dither ? _mm_cmpgt_epi8(cells, zero) : _mm_set1_epi8(-1);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // The shuffle gives 0 for a byte with its top bit set, such as clear, and 0 is a real ink:
        // hence clear is tested on `src` and not on `v`.
        __m128i v = _mm_shuffle_epi8(table, src);
        __m128i keep = _mm_or_si128(_mm_cmpeq_epi8(src, clear16), _mm_cmpeq_epi8(v, skip16));
        // `andnot` inverts its first argument: write = drawn and not keep.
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

/// Sixteen pixels: v = map[src], written where the source is not clear, v is not skip, the dither draws and the mask
/// (if any) is not clear.
__attribute__((target("ssse3"), always_inline)) inline void blend16(Ink* d, __m128i src, const Ink* mask, __m128i cells,
                                                                    __m128i table)
{
    const __m128i clear16 = _mm_set1_epi8(static_cast<char>(clear));
    const __m128i skip16 = _mm_set1_epi8(static_cast<char>(skip));
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    __m128i v = _mm_shuffle_epi8(table, src);
    __m128i keep = _mm_or_si128(_mm_cmpeq_epi8(src, clear16), _mm_cmpeq_epi8(v, skip16));
    __m128i write = _mm_andnot_si128(keep, cells);
    if (mask) {
        __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask));
        write = _mm_andnot_si128(_mm_cmpeq_epi8(m, clear16), write);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                     _mm_or_si128(_mm_and_si128(write, v), _mm_andnot_si128(write, dst)));
}

// The four possible dither rows are worked out once for the block. `blend_rows` has already dealt
// with widths under 16, levels of 0 and empty blocks.
__attribute__((target("ssse3"))) void blend_rows_ssse3(const Rows& job, const Map& map)
{
    const __m128i table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(map.data()));
    const __m128i reverse = _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    // The drawn cells of the dither for each of the four row phases, lined up with x0.
    __m128i drawn[4];
    // At level 16 the loop below does not run and every cell stays drawn.
    for (__m128i& cells : drawn) cells = _mm_set1_epi8(-1);
    for (int phase = 0; phase < 4 && job.level < 16; ++phase) {
        alignas(16) std::uint8_t cells[16];
        for (int i = 0; i < 16; ++i) cells[i] = dithered_in(job.level, job.x0 + i, job.y0 + phase) ? 0xFF : 0;
        // Stored by absolute row: with y0 = 6 the phases fill slots 2, 3, 0 and 1, and row r later
        // reads slot (6 + r) & 3.
        drawn[(job.y0 + phase) & 3] = _mm_load_si128(reinterpret_cast<const __m128i*>(cells));
    }
    const int whole = job.n & ~15, tail = job.n - whole;
    for (int r = 0; r < job.rows; ++r) {
        Ink* d = job.d + r * job.d_stride;
        const Ink* s = job.s + r * job.s_stride;
        const Ink* mask = job.mask ? job.mask + r * job.mask_stride : nullptr;
        const __m128i cells = drawn[(job.y0 + r) & 3];
        for (int i = 0; i < whole; i += 16) {
            // Mirrored, pixels i to i + 15 are the bytes from s - i down to s - i - 15: they are
            // loaded from the low end and reversed.
            __m128i src =
                job.xdir > 0 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i))
                             : _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s - i - 15)), reverse);
            blend16(d + i, src, mask ? mask + i : nullptr, cells, table);
        }
        if (tail) {
            // The last few pixels go through a buffer, so that nothing is read or written past the row.
            alignas(16) Ink src_tail[16], dst_tail[16], mask_tail[16];
            // Lanes past the tail stay clear and so are never drawn; with n = 40, `whole` is 32
            // and `tail` is 8.
            std::memset(src_tail, clear, 16);
            for (int i = 0; i < tail; ++i) src_tail[i] = job.xdir > 0 ? s[whole + i] : s[-whole - i];
            std::memcpy(dst_tail, d + whole, static_cast<std::size_t>(tail));
            if (mask) std::memcpy(mask_tail, mask + whole, static_cast<std::size_t>(tail));
            blend16(dst_tail, _mm_load_si128(reinterpret_cast<const __m128i*>(src_tail)), mask ? mask_tail : nullptr,
                    cells, table);
            std::memcpy(d + whole, dst_tail, static_cast<std::size_t>(tail));
        }
    }
}

// Recolouring in place, the map free of `skip`: clear stays clear, every other ink goes through the map.
__attribute__((target("ssse3"))) void recolour_ssse3(Ink* d, int n, const Map& map)
{
    const __m128i table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(map.data()));
    const __m128i clear16 = _mm_set1_epi8(static_cast<char>(clear));
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // A clear pixel shuffles to 0, and or-ing in the 0xFF of the comparison brings back 255,
        // which is clear.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_or_si128(_mm_shuffle_epi8(table, v), _mm_cmpeq_epi8(v, clear16)));
    }
    for (; i < n; ++i)
        if (d[i] <= 15) d[i] = map[d[i]];
}

// Until this initialiser has run the flag reads false, so drawing that early takes the plain
// loops.
const bool has_ssse3 = [] {
    __builtin_cpu_init(); // this may run before the library's own detection
    return __builtin_cpu_supports("ssse3") != 0;
}();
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

namespace {
/// Rows narrower than one vector (most particles): plain pixels, nothing set up, nothing allocated, each one
/// as blend_row would take it.
void blend_rows_narrow(const Rows& job, const Map& map)
{
    // Held apart from the job: a byte written to the picture may otherwise be taken to change it.
    const int n = job.n, level = job.level, xdir = job.xdir, x0 = job.x0;
    const Map m = map;
    for (int r = 0; r < job.rows; ++r) {
        const Ink* s = job.s + r * job.s_stride;
        Ink* d = job.d + r * job.d_stride;
        const Ink* mask = job.mask ? job.mask + r * job.mask_stride : nullptr;
        const int y = job.y0 + r;
        for (int i = 0; i < n; ++i) {
            const Ink src = xdir > 0 ? s[i] : s[-i];
            if (src > 15) continue;
            const Ink v = m[src];
            if (v == skip || (level < 16 && !dithered_in(level, x0 + i, y)) || (mask && mask[i] == clear)) continue;
            d[i] = v;
        }
    }
}
} // namespace

void blend_rows(const Rows& job, const Map& map)
{
    // From here on the level is at least 1, and 16 or more means no dither.
    if (job.n <= 0 || job.rows <= 0 || job.level <= 0) return;
    if (job.n < 16) return blend_rows_narrow(job, map);
#ifdef MK_RASTER_X86
    if (has_ssse3) return blend_rows_ssse3(job, map);
#endif
    // One row's buffer, reused for each row, so that `blend_row_scalar` needs only a forward
    // source.
    std::vector<Ink> reversed(job.xdir < 0 ? static_cast<std::size_t>(job.n) : 0);
    std::uint8_t cells[16];
    for (int r = 0; r < job.rows; ++r) {
        const Ink* s = job.s + r * job.s_stride;
        if (job.xdir < 0) {
            for (int i = 0; i < job.n; ++i) reversed[i] = s[-i];
            s = reversed.data();
        }
        if (job.level < 16) dither_row(cells, job.level, job.x0, job.y0 + r);
        blend_row_scalar(job.d + r * job.d_stride, s, job.n, map, job.level < 16 ? cells : nullptr,
                         job.mask ? job.mask + r * job.mask_stride : nullptr);
    }
}

void recolour_in_place(Ink* d, int n, const Map& map)
{
    // The recolouring loops below write whatever the map holds, so a `skip` entry would store 254
    // in the picture; `blend_row` leaves such pixels alone.
    if (std::find(map.begin(), map.end(), skip) != map.end()) return blend_row(d, d, n, map, nullptr, nullptr);
#ifdef MK_RASTER_X86
    if (has_ssse3) return recolour_ssse3(d, n, map);
#endif
    for (int i = 0; i < n; ++i)
        if (d[i] <= 15) d[i] = map[d[i]];
}

void fill_span(Image& image, int y, int x0, int x1, Ink ink, int level)
{
    if (y < 0 || y >= image.height || level <= 0) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width);
    if (x0 >= x1) return;
    Ink* row = image.row(y);
    if (level >= 16) {
        // The ink goes in without a map, so `clear` erases here.
        std::memset(row + x0, ink, static_cast<std::size_t>(x1 - x0));
        return;
    }
    // The dither is taken from absolute x, so clipping or splitting a span does not shift its
    // pattern: x0 = -5 starts at column 0, just as a span from 0 would.
    for (int x = x0; x < x1; ++x)
        if (dithered_in(level, x, y)) row[x] = ink;
}

} // namespace rt::raster
