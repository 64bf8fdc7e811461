"""The peer of bench_tables_csv: pandas reads the data rows of the same table
text file (the seven header lines skipped) into three float64 columns.
Prints the time of the read, the peak memory of the process and the sum of
the cells, in the form compare.sh reads."""
import resource
import sys
import time

import pandas as pd

path = sys.argv[1]
start = time.perf_counter()
frame = pd.read_csv(path, skiprows=7, header=None, dtype="float64")
seconds = time.perf_counter() - start
print("time_s=%.4f peak_kb=%d cells=%d sum=%.10e" % (
    seconds, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss, frame.size, frame.to_numpy().sum()))
