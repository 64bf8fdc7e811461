#!/usr/bin/python3
"""Writes the SEG-Y fixtures of the reader tests with segyio (python3-segyio).

Run from this folder: /usr/bin/python3 make_fixtures.py
Every cube holds sample k of trace (inline index i, crossline index j) equal to
100 i + 10 j + k + 0.25, inline numbers at byte 189 and crossline numbers at 193.
"""
import numpy as np
import segyio
from segyio import TraceField as T, BinField as B


def cube(path, ilines, xlines, samples=6, fmt=5, endian='big', ext_headers=0,
         header=None, value=None):
    spec = segyio.spec()
    spec.ilines = list(ilines)
    spec.xlines = list(xlines)
    spec.samples = list(range(samples))
    spec.sorting = 2
    spec.format = fmt
    spec.endian = endian
    spec.ext_headers = ext_headers
    with segyio.create(path, spec) as f:
        t = 0
        for i, il in enumerate(ilines):
            for j, xl in enumerate(xlines):
                h = {T.INLINE_3D: il, T.CROSSLINE_3D: xl, T.TRACE_SEQUENCE_FILE: t + 1,
                     T.TRACE_SAMPLE_COUNT: samples, T.SourceGroupScalar: 1,
                     T.SourceX: 1000 + 25 * j, T.SourceY: 2000 + 25 * i}
                if header:
                    h.update(header(i, j))
                f.header[t] = h
                v = value(i, j) if value else \
                    100.0 * i + 10.0 * j + np.arange(samples) + 0.25
                f.trace[t] = np.asarray(v, dtype=np.float32)
                t += 1
        f.bin.update(tsort=2, hdt=4000, hns=samples)
        return f


# Two extended textual records after the binary header; the main text holds
# the characters that a partial code table drops.
cube('ext_headers.sgy', [100, 101, 102], [10, 11, 12, 13], ext_headers=2)
with segyio.open('ext_headers.sgy', 'r+', ignore_geometry=True) as f:
    f.text[0] = b'C 1 MAIN HEADER a|b!c[d]e^f~g' + b' ' * 51 + b'C 2 SECOND LINE'
    f.text[1] = b'C 1 FIRST EXTENDED RECORD'
    f.text[2] = b'C 1 SECOND EXTENDED RECORD ((SEG: EndText))'

# IBM floats stored little-endian, with fractions and negative values.
cube('ibm_little.sgy', [1, 2], [1, 2, 3], fmt=1, endian='little',
     value=lambda i, j: [-1.5 - i, 100.25 + j, 0.0, 3.0e5, -2.0e-3, 7.0])

# Sample format codes the reader cannot read: 6 (8-byte IEEE) and 4 (fixed
# point with gain), both in files of otherwise sound layout.
for code in (6, 4):
    name = 'format%d.sgy' % code
    cube(name, [1, 2], [1, 2])
    with segyio.open(name, 'r+', ignore_geometry=True) as f:
        f.bin.update(format=code)

# Coordinates that single precision cannot hold, with decimal and other scalars.
for name, scalar, x, y in (('coords_m10.sgy', -10, 6201972, 57801234),
                            ('coords_m4.sgy', -4, 2480789, 23120494),
                            ('coords_p3.sgy', 3, 206732, 1926708)):
    cube(name, [1, 2], [1, 2, 3],
         header=lambda i, j, s=scalar, x=x, y=y: {
             T.SourceGroupScalar: s, T.SourceX: x + j, T.SourceY: y + i,
             T.CDP_X: x + j, T.CDP_Y: y + i})

# CDP coordinates at 181/185 that are small integers and would themselves
# make a grid; the line numbers are at the standard bytes 189/193.
cube('small_cdp_coords.sgy', [1001, 1002, 1003], [2001, 2002, 2003, 2004],
     header=lambda i, j: {T.CDP_X: j + 1, T.CDP_Y: i + 1})

# Surveys of one inline and of one crossline.
cube('one_inline.sgy', [5], [1, 2, 3, 4, 5, 6])
cube('one_crossline.sgy', [1, 2, 3, 4, 5, 6], [7])

# An ASCII textual header (written over segyio's EBCDIC one).
cube('ascii_header.sgy', [1, 2], [1, 2])
with open('ascii_header.sgy', 'r+b') as f:
    text = ''.join(('C%2d ASCII TEXT HEADER LINE %d | x' % (n + 1, n + 1)).ljust(80)
                   for n in range(40))
    f.write(text.encode('ascii'))

# The reference decoding of every byte through code page 037: the Unicode
# code point of bytes 0 to 255 in hexadecimal, one a line.
with open('cp037.txt', 'w') as f:
    f.write(''.join('%04x\n' % ord(c) for c in bytes(range(256)).decode('cp037')))
