// The floor of reading "x y z" text: the whole file read in blocks and every
// number parsed with std::from_chars into a vector, with no other work.
// Prints the time and the same checksum as bench_xyz_reader.
//
//   bench_xyz_from_chars file.xyz

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s file.xyz\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::FILE* file = std::fopen(argv[1], "rb");
    if (file == nullptr)
        return 1;
    std::vector<double> coordinates;
    std::vector<char> buffer(1 << 20);
    std::size_t kept = 0;
    for (;;) {
        const std::size_t got = std::fread(buffer.data() + kept, 1, buffer.size() - kept, file);
        const std::size_t size = kept + got;
        // Parse up to the last line end; the rest waits for the next block
        // (or is the last line).
        std::size_t end = size;
        if (got != 0) {
            while (end > 0 && buffer[end - 1] != '\n')
                --end;
        }
        const char* p = buffer.data();
        const char* last = buffer.data() + end;
        while (p < last) {
            while (p < last && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
                ++p;
            if (p >= last)
                break;
            double value = 0.0;
            const auto result = std::from_chars(p, last, value);
            if (result.ec != std::errc())
                ++p;
            else {
                coordinates.push_back(value);
                p = result.ptr;
            }
        }
        kept = size - end;
        std::memmove(buffer.data(), buffer.data() + end, kept);
        if (got == 0)
            break;
        if (kept == buffer.size())
            buffer.resize(buffer.size() * 2);
    }
    std::fclose(file);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double sum = 0.0;
    for (std::size_t i = 0; i < coordinates.size(); ++i)
        sum += coordinates[i] * double(i % 3 + 1);
    std::printf("seconds %.4f points %zu checksum %.6e\n", seconds, coordinates.size() / 3, sum);
    return 0;
}
