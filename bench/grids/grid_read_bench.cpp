// Reads one grid file with the project's reader and prints, on one line,
// the seconds the read took, the number of nodes with a value, the sum of
// their values (a checksum to compare with other readers of the same file)
// and the process's peak resident memory in kilobytes.
//
//   grid_read_bench zmap|surfer|cps3 FILE

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/grids/impCps3Reader.h"
#include "readers/grids/impSurferReader.h"
#include "readers/grids/impZmapReader.h"
#include "readers/impOptions.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

// Keeps the grid's nodes in memory as an application's grid does, one
// double a node (what GDAL's reading hands out for these formats).
class GridBuilder : public impGeoBuilder
{
public:
    int newGrid(double x, double y, double dx, double dy, int columns, int rows) override
    {
        const int handle = impGeoBuilder::newGrid(x, y, dx, dy, columns, rows);
        if (handle != -1) {
            m_columns = columns;
            m_nodes.assign(std::size_t(columns) * std::size_t(rows), std::numeric_limits<double>::quiet_NaN());
        }
        return handle;
    }
    void addGridValue(int column, int row, double value) override
    {
        m_nodes[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)] = value;
    }

    void checksum(long long& count, double& sum) const
    {
        count = 0;
        sum = 0.0;
        for (const double value : m_nodes)
            if (!std::isnan(value)) {
                ++count;
                sum += value;
            }
    }

private:
    int m_columns = 0;
    std::vector<double> m_nodes;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s zmap|surfer|cps3 FILE\n", argv[0]);
        return 2;
    }
    std::unique_ptr<impDataReader> reader;
    if (std::strcmp(argv[1], "zmap") == 0)
        reader = std::make_unique<impZmapReader>();
    else if (std::strcmp(argv[1], "surfer") == 0)
        reader = std::make_unique<impSurferReader>();
    else if (std::strcmp(argv[1], "cps3") == 0)
        reader = std::make_unique<impCps3Reader>();
    else {
        std::fprintf(stderr, "unknown format %s\n", argv[1]);
        return 2;
    }
    // Stop the readers' diagnostics on the error stream from timing the terminal.
    std::freopen("/dev/null", "w", stderr);
    impOptions options;
    options.mode = 0;
    reader->setOptions(options);
    reader->attachFile(argv[2]);
    GridBuilder builder;

    const auto start = std::chrono::steady_clock::now();
    const bool ok = reader->readWithCancel(&builder, nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    long long count = 0;
    double sum = 0.0;
    builder.checksum(count, sum);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.6f %lld %.17g %ld\n", seconds, count, sum, usage.ru_maxrss);
    if (!ok || !builder.getErrorString().empty()) {
        std::printf("read failed: %s\n", builder.getErrorString().c_str());
        return 1;
    }
    return 0;
}
