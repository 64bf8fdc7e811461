// Values and columns have no locks: a column is used by one thread at a time,
// but copies share their storage until written and may live on different
// threads, and combinations draw no shared random state. These tests run the
// same work on several threads at once and compare it with one thread.

#include "model/attribute/Color.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Real.h"
#include "model/attribute/RealVectorContainer.h"
#include "model/inc/Point3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

using namespace nquarex::model;
using namespace nquarex::model::attribute;
using P = Point3<double>;

namespace {

struct Stats
{
    double min = 0, max = 0, mean = 0;
    bool operator==(const Stats& o) const { return min == o.min && max == o.max && mean == o.mean; }
};

Stats stats(const AttributeContainer& c)
{
    Stats s;
    c.minmaxmean(s.min, s.max, s.mean);
    return s;
}

RealVectorContainer denseWithGaps()
{
    RealVectorContainer c(QString("Strain"), 5000);
    for (quint64 k = 0; k < 5000; ++k) {
        if (k % 7 != 3)
            c.base_value(k, float(std::sin(double(k)) * 10.0 + (k % 97 == 0 ? 500.0 : 0.0)));
    }
    return c;
}

// The combination of one fixed set of samples whose first tries fail, so
// that the shuffles decide the result.
float interpolated()
{
    Real a(1.0f), b(2.0f), c(3.0f), d(4.0f), e(5.0f), self;
    std::vector<Attribute*> values {&a, &b, &c, &d, &e};
    std::vector<P> positions {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(0, 1, 0), P(0, 0, 1)};
    const std::unique_ptr<Attribute> r(self.combine(values, positions, P(0.2, 0.2, 0.2), false, 1, 1e-6));
    return dynamic_cast<const Real&>(*r).base();
}

template<class Work>
void onThreads(int count, Work work)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&work, i] { work(i); });
    for (auto& t : threads)
        t.join();
}

} // namespace

TEST(ParallelValues, StatisticsOfSharedCopiesEqualTheSequentialOnes)
{
    const RealVectorContainer dense = denseWithGaps();
    RealContainer sparse;
    IntegerContainer integers;
    for (quint64 k = 0; k < 3000; ++k) {
        sparse.set_base_value_float(k * 3, float(k % 113) - 50.0f);
        integers.set_base_value_int(k, int(k * 7919 % 10007) - 5000);
    }
    const Stats denseStats = stats(*std::unique_ptr<AttributeContainer>(dense.clone()));
    const Stats sparseStats = stats(*std::unique_ptr<AttributeContainer>(sparse.clone()));
    const Stats integerStats = stats(*std::unique_ptr<AttributeContainer>(integers.clone()));

    constexpr int kThreads = 8;
    std::vector<Stats> d(kThreads), s(kThreads), i(kThreads);
    std::vector<int> clipped(kThreads, 0);
    onThreads(kThreads, [&](int t) {
        const std::unique_ptr<RealContainer> denseCopy(dense.clone());
        const std::unique_ptr<RealContainer> sparseCopy(sparse.clone());
        const std::unique_ptr<IntegerContainer> integerCopy(integers.clone());
        d[t] = stats(*denseCopy);
        s[t] = stats(*sparseCopy);
        i[t] = stats(*integerCopy);
        // Writing a copy detaches it from the others.
        sparseCopy->clipValuesToQuartileFences();
        clipped[t] = denseCopy->clipValuesToQuartileFences() ? 1 : 0;
    });
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_TRUE(d[t] == denseStats) << t;
        EXPECT_TRUE(s[t] == sparseStats) << t;
        EXPECT_TRUE(i[t] == integerStats) << t;
        EXPECT_EQ(clipped[t], 1);
    }
    EXPECT_TRUE(stats(sparse) == sparseStats);
    EXPECT_EQ(dense.base_value(3), RealVectorContainer::nullValue);
}

TEST(ParallelValues, InterpolationDependsOnlyOnItsArguments)
{
    const float sequential = interpolated();
    constexpr int kThreads = 8;
    std::vector<float> results(kThreads * 20);
    onThreads(kThreads, [&](int t) {
        for (int k = 0; k < 20; ++k)
            results[t * 20 + k] = interpolated();
    });
    for (const float r : results)
        EXPECT_EQ(r, sequential);
}
