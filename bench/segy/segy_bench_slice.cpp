// Times one time slice of an indexed SEG-Y cube read from the file as an
// image (the index is built first and not timed).
// Prints: seconds, then a checksum of the image's colour indices.

#include "SegyBenchSupport.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3)
        return segybench::usage(argv[0], "file.sgy sample");
    const int sample = std::atoi(argv[2]);
    std::cerr.setstate(std::ios::failbit);
    SegyFileInfo info;
    if (!segybench::describe(info, argv[1]) || !info.IndexCube()) {
        std::fprintf(stderr, "cannot index %s\n", argv[1]);
        return 1;
    }
    const double start = segybench::now();
    const QImage* image = info.CreateImageFromTimeSlice(sample);
    const double seconds = segybench::now() - start;
    if (image == nullptr) {
        std::fprintf(stderr, "no slice %d of %s\n", sample, argv[1]);
        return 1;
    }
    double checksum = 0.0;
    for (int y = 0; y < image->height(); ++y) {
        const uchar* row = image->constScanLine(y);
        for (int x = 0; x < image->width(); ++x)
            checksum += double(row[x]) * double(1 + (x + 7 * y) % 13);
    }
    std::printf("%.4f %.6e %dx%d\n", seconds, checksum, image->width(), image->height());
    return 0;
}
