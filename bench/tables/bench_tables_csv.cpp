// Reads a table text file (the format the tables write) into a root table and
// reports the time of the read, the process's peak memory, the number of
// cells, the sum of the numeric cells and a checksum of every cell (its type
// and its bits), so that a change of storage can be checked to give the same
// tables.
//
// Usage: bench_tables_csv <file> [table index]

#include "bench/tables/BenchReport.h"

#include "base/qt/matrixdata/MatrixData.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

using rkBase::MatrixData;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file> [table index]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int tableIndex = argc > 2 ? std::atoi(argv[2]) : 0;

    MatrixData root(QStringLiteral("root"), -1, -1, QVariant::String, true);
    const bench::Stopwatch watch;
    root.readCSV(path, tableIndex);
    const double seconds = watch.seconds();

    bench::Checksum checksum;
    long cells = 0;
    double sum = 0.0;
    for (MatrixData* leaf : root.leafs()) {
        const int rows = leaf->rowCount();
        checksum.add(rows);
        for (int r = 0; r < rows; ++r) {
            const QVariant cell = leaf->value(r, 0);
            checksum.add(cell.userType());
            if (cell.userType() == QMetaType::Double) {
                const double x = cell.toDouble();
                checksum.add(x);
                sum += x;
            } else {
                const QByteArray text = cell.toString().toUtf8();
                for (char c : text)
                    checksum.add(c);
            }
            ++cells;
        }
    }
    std::printf("time_s=%.4f peak_kb=%ld cells=%ld sum=%.10e checksum=%016llx\n", seconds,
        bench::peakKilobytes(), cells, sum, static_cast<unsigned long long>(checksum.value()));
    return cells > 0 ? 0 : 1;
}
