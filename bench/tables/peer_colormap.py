"""The peer of bench_tables_colormap: matplotlib colours the same values
through a colour map of the same eight stops (the reversed rainbow that a new
colour map gets, from blue at 0 to magenta at 100), as 8-bit RGBA.
Prints the time of the colouring and the peak memory of the process."""
import resource
import sys
import time

import numpy as np
from matplotlib.colors import LinearSegmentedColormap, Normalize

count = int(sys.argv[1])
values = -5.0 + 110.0 * np.fmod(np.arange(count, dtype=np.float64) * 0.6180339887498949, 1.0)
stops = [(0, 0, 255), (0, 182, 255), (0, 255, 146), (36, 255, 0), (218, 255, 0), (255, 110, 0),
         (255, 0, 72), (255, 0, 255)]
colormap = LinearSegmentedColormap.from_list(
    "rainbow", [(i / 7.0, tuple(c / 255.0 for c in rgb)) for i, rgb in enumerate(stops)], N=256)
norm = Normalize(0.0, 100.0)

start = time.perf_counter()
rgba = colormap(norm(values), bytes=True)
seconds = time.perf_counter() - start
print("time_s=%.4f peak_kb=%d values=%d" % (
    seconds, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss, rgba.shape[0]))
