// Reads a file of "x y z" lines with the delimited XYZ reader into a point
// cloud whose vertices are kept in memory, and prints the read time and a
// checksum of the vertices.
//
//   bench_xyz_reader file.xyz

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impOptions.h"
#include "readers/text/impLineOptions.h"
#include "readers/text/impXyzReader.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Keeps every vertex, as a caller building a point cloud does.
class KeepingBuilder : public impGeoBuilder
{
public:
    std::vector<double> coordinates;

    int addVertex(double x, double y, double z) override
    {
        coordinates.push_back(x);
        coordinates.push_back(y);
        coordinates.push_back(z);
        return impGeoBuilder::addVertex(x, y, z);
    }
};

impAttribute column(const char* name, int order)
{
    impAttribute record;
    record.name = name;
    record.type = "double";
    record.order = order;
    return record;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s file.xyz\n", argv[0]);
        return 2;
    }
    impOptions options;
    options.mode = 1;
    impLineOptions lines;
    lines.delimiters = " ";
    lines.multiple_delimiters = true;
    lines.line_attributes = {column("x", 1), column("y", 2), column("z", 3)};

    impXyzReader reader;
    reader.setOptions(options);
    reader.setOptions(lines);
    if (!reader.attachFile(argv[1]))
        return 1;
    KeepingBuilder builder;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = reader.readWithCancel(&builder, nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) {
        std::fprintf(stderr, "read failed: %s\n", builder.getErrorString().c_str());
        return 1;
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < builder.coordinates.size(); ++i)
        sum += builder.coordinates[i] * double(i % 3 + 1);
    std::printf("seconds %.4f points %zu checksum %.6e\n", seconds, builder.coordinates.size() / 3, sum);
    return 0;
}
