// The peer of the scan: what a plain C program does to learn a cube's layout,
// reading the 240-byte header of every trace with stdio and summing the inline
// and crossline numbers (bytes 189 and 193, big-endian).
// Prints: seconds, then the two sums.

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

std::int32_t big32(const unsigned char* p)
{
    return std::int32_t((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8)
        | std::uint32_t(p[3]));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s file.sgy\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::FILE* f = std::fopen(argv[1], "rb");
    if (f == nullptr)
        return 1;
    unsigned char binary[400];
    if (std::fseek(f, 3200, SEEK_SET) != 0 || std::fread(binary, 1, 400, f) != 400)
        return 1;
    const long samples = (long(binary[20]) << 8) | binary[21];
    const long traceBytes = 240 + 4 * samples;
    std::fseek(f, 0, SEEK_END);
    const long traces = (std::ftell(f) - 3600) / traceBytes;
    unsigned char header[240];
    long long inlines = 0, crosslines = 0;
    for (long t = 0; t < traces; ++t) {
        if (std::fseek(f, 3600 + t * traceBytes, SEEK_SET) != 0 || std::fread(header, 1, 240, f) != 240)
            return 1;
        inlines += big32(header + 188);
        crosslines += big32(header + 192);
    }
    std::fclose(f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.4f %lld %lld\n", seconds, inlines, crosslines);
    return 0;
}
