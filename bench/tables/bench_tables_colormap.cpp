// Colours many values through a colour map and reports the time of the
// colouring, the process's peak memory and a checksum of the colours.
//
// The map is the reversed eight-stop rainbow over [0, 100] that a new map
// gets; the values run over [-5, 105] (some below and above the map) in the
// order of a golden-ratio sequence, as compare.sh generates them for the peer.
//
// Usage: bench_tables_colormap <count> [exact|bulk]
//   exact: value_to_color for every value (the exact look-up)
//   bulk:  values_to_colors over the whole array (the 256-entry table)
// With "bulk" it also reports how far the bulk colours lie from the exact ones
// over a sample of the values (largest difference of one channel, 0 to 255).

#include "bench/tables/BenchReport.h"

#include "base/qt/matrixdata/RKColormap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <count> [exact|bulk]\n", argv[0]);
        return 2;
    }
    const long count = std::atol(argv[1]);
    const bool exact = argc > 2 && std::strcmp(argv[2], "exact") == 0;

    std::vector<double> values(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i)
        values[static_cast<size_t>(i)] = -5.0 + 110.0 * std::fmod(double(i) * 0.6180339887498949, 1.0);
    std::vector<unsigned int> colours(static_cast<size_t>(count));

    RKColormap map;
    map.fill_spectrum_color_list(0.0, 100.0, 8, true);

    const bench::Stopwatch watch;
    if (exact) {
        for (long i = 0; i < count; ++i)
            colours[static_cast<size_t>(i)] = map.value_to_color(values[static_cast<size_t>(i)]).rgba();
    } else {
        map.values_to_colors(values.data(), values.size(), colours.data());
    }
    const double seconds = watch.seconds();

    bench::Checksum checksum;
    for (unsigned int c : colours)
        checksum.add(c);

    int deviation = 0;
    if (!exact) {
        const long stride = std::max(1L, count / 100000);
        for (long i = 0; i < count; i += stride) {
            const QRgb a = map.value_to_color(values[static_cast<size_t>(i)]).rgba();
            const QRgb b = colours[static_cast<size_t>(i)];
            deviation = std::max({deviation, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    std::printf("time_s=%.4f peak_kb=%ld values=%ld checksum=%016llx max_channel_difference=%d\n", seconds,
        bench::peakKilobytes(), count, static_cast<unsigned long long>(checksum.value()), deviation);
    return 0;
}
