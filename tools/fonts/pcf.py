"""Reads X11 bitmap fonts in the PCF format (optionally gzipped): each glyph's pixels and metrics by code point."""
import gzip
import struct

import numpy as np

PROPERTIES, ACCELERATORS, METRICS, BITMAPS, INK_METRICS, ENCODINGS, SWIDTHS, NAMES, BDF_ACCELERATORS = \
    (1 << i for i in range(9))


class Glyph:
    __slots__ = ('bitmap', 'left', 'ascent', 'advance')

    def __init__(self, bitmap, left, ascent, advance):
        self.bitmap = bitmap    # bool array, rows by columns
        self.left = left        # columns from the pen to the bitmap's first column
        self.ascent = ascent    # rows of the bitmap above the baseline
        self.advance = advance  # how far the pen moves on


class Face:
    def __init__(self, path):
        opener = gzip.open if path.endswith('.gz') else open
        with opener(path, 'rb') as f:
            self.data = f.read()
        if self.data[:4] != b'\x01fcp':
            raise ValueError(f'{path} is not a PCF font')
        count = struct.unpack('<I', self.data[4:8])[0]
        self.tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack('<IIII', self.data[8 + 16 * i:24 + 16 * i])
            self.tables[kind] = (fmt, offset)
        self.path = path
        self._read_accelerators()
        self.glyphs = Glyphs(self, self._read_metrics(), dict(self._read_encodings()))

    def _table(self, kind):
        fmt, offset = self.tables[kind]
        real = struct.unpack('<I', self.data[offset:offset + 4])[0]
        order = '>' if real & 4 else '<'
        return real, order, offset + 4

    def _read_accelerators(self):
        kind = BDF_ACCELERATORS if BDF_ACCELERATORS in self.tables else ACCELERATORS
        fmt, order, pos = self._table(kind)
        self.ascent, self.descent = struct.unpack(order + 'ii', self.data[pos + 8:pos + 16])

    def _read_metrics(self):
        fmt, order, pos = self._table(METRICS)
        out = []
        if fmt & 0x100:  # compressed: bytes offset by 0x80
            n = struct.unpack(order + 'H', self.data[pos:pos + 2])[0]
            pos += 2
            raw = np.frombuffer(self.data, np.uint8, n * 5, pos).reshape(n, 5).astype(int) - 0x80
            out = [tuple(r) for r in raw.tolist()]
        else:
            n = struct.unpack(order + 'i', self.data[pos:pos + 4])[0]
            pos += 4
            for i in range(n):
                out.append(struct.unpack(order + 'hhhhhH', self.data[pos + 12 * i:pos + 12 * i + 12])[:5])
        return out

    def bitmap(self, index, metrics):
        """One glyph's pixels, decoded when first asked for: a CJK face holds tens of thousands."""
        if not hasattr(self, '_bitmaps'):
            fmt, order, pos = self._table(BITMAPS)
            n = struct.unpack(order + 'i', self.data[pos:pos + 4])[0]
            self._offsets = struct.unpack(order + f'{n}i', self.data[pos + 4:pos + 4 + 4 * n])
            self._bitmaps = (fmt, pos + 4 + 4 * n + 16)
        fmt, base = self._bitmaps
        pad = 1 << (fmt & 3)
        unit = 1 << ((fmt >> 4) & 3)
        msb_bits, msb_bytes = bool(fmt & 8), bool(fmt & 4)
        lsb, rsb, width, ascent, descent = metrics
        w, h = rsb - lsb, ascent + descent
        stride = ((w + 7) // 8 + pad - 1) // pad * pad
        raw = np.frombuffer(self.data, np.uint8, stride * h, base + self._offsets[index]).reshape(h, stride)
        if msb_bits != msb_bytes and unit > 1:
            raw = raw.reshape(h, -1, unit)[:, :, ::-1].reshape(h, stride)
        bits = np.unpackbits(raw, axis=1, bitorder='big' if msb_bits else 'little')
        return bits[:, :max(w, 0)].astype(bool)

    def _read_encodings(self):
        fmt, order, pos = self._table(ENCODINGS)
        min2, max2, min1, max1, default = struct.unpack(order + 'hhhhh', self.data[pos:pos + 10])
        cols = max2 - min2 + 1
        count = cols * (max1 - min1 + 1)
        indices = struct.unpack(order + f'{count}H', self.data[pos + 10:pos + 10 + 2 * count])
        for k, index in enumerate(indices):
            if index != 0xffff:
                yield (min1 + k // cols) * 256 + min2 + k % cols, index


class Glyphs:
    """Code point to Glyph, decoded on demand."""

    def __init__(self, face, metrics, encoding):
        self.face, self.metrics, self.encoding, self.cache = face, metrics, encoding, {}

    def get(self, code, default=None):
        index = self.encoding.get(code)
        if index is None:
            return default
        if code not in self.cache:
            m = self.metrics[index]
            self.cache[code] = Glyph(self.face.bitmap(index, m), m[0], m[3], m[2])
        return self.cache[code]

    def __contains__(self, code):
        return code in self.encoding

    def __getitem__(self, code):
        g = self.get(code)
        if g is None:
            raise KeyError(code)
        return g

    def __len__(self):
        return len(self.encoding)
