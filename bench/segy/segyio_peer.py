#!/usr/bin/python3
"""The segyio side of the SEG-Y benchmarks, and the generator of their files.

  segyio_peer.py make FILE INLINES CROSSLINES SAMPLES   write an IEEE cube
  segyio_peer.py cube FILE                              time reading the whole cube
  segyio_peer.py scan FILE                              time opening and reading all line numbers
  segyio_peer.py slice FILE SAMPLE [mmap]               time one time slice
Each timing prints: seconds, then a checksum.
"""
import sys
import time

import numpy as np
import segyio


def make(path, inlines, crosslines, samples):
    spec = segyio.spec()
    spec.ilines = list(range(1, inlines + 1))
    spec.xlines = list(range(1, crosslines + 1))
    spec.samples = list(range(samples))
    spec.sorting = 2
    spec.format = 5
    rng = np.random.default_rng(7)
    k = np.arange(samples, dtype=np.float32)
    with segyio.create(path, spec) as f:
        t = 0
        for i in range(inlines):
            # One inline at a time keeps memory small for large files.
            noise = rng.standard_normal((crosslines, samples), dtype=np.float32)
            for j in range(crosslines):
                f.header[t] = {segyio.TraceField.INLINE_3D: i + 1, segyio.TraceField.CROSSLINE_3D: j + 1,
                               segyio.TraceField.SourceGroupScalar: -100,
                               segyio.TraceField.SourceX: 60000000 + 2500 * j,
                               segyio.TraceField.SourceY: 580000000 + 2500 * i,
                               segyio.TraceField.TRACE_SAMPLE_COUNT: samples}
                f.trace[t] = 1000.0 * np.sin(k * 0.05 + 0.01 * (i + j)) + 50.0 * noise[j]
                t += 1
        f.bin.update(tsort=2, hdt=4000, hns=samples)


def cube(path):
    with segyio.open(path) as f:
        start = time.perf_counter()
        data = segyio.tools.cube(f)
        seconds = time.perf_counter() - start
    print('%.4f %.6e' % (seconds, float(data.sum(dtype=np.float64))))


def scan(path):
    # What a geologist's script does to index a cube with segyio: open it
    # (which infers the geometry) and read every trace's line numbers.
    start = time.perf_counter()
    with segyio.open(path) as f:
        inlines = f.attributes(segyio.TraceField.INLINE_3D)[:]
        crosslines = f.attributes(segyio.TraceField.CROSSLINE_3D)[:]
    seconds = time.perf_counter() - start
    print('%.4f %d %d' % (seconds, int(inlines.sum()), int(crosslines.sum())))


def depth_slice(path, sample, mapped):
    with segyio.open(path) as f:
        if mapped:
            f.mmap()
        start = time.perf_counter()
        data = f.depth_slice[sample]
        seconds = time.perf_counter() - start
    print('%.4f %.6e' % (seconds, float(data.sum(dtype=np.float64))))


if __name__ == '__main__':
    what = sys.argv[1]
    if what == 'make':
        make(sys.argv[2], *map(int, sys.argv[3:6]))
    elif what == 'cube':
        cube(sys.argv[2])
    elif what == 'scan':
        scan(sys.argv[2])
    elif what == 'slice':
        depth_slice(sys.argv[2], int(sys.argv[3]), len(sys.argv) > 4 and sys.argv[4] == 'mmap')
