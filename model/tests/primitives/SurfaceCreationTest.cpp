// The surface creation service's base: its model, progress and fail message.
#include "model/algorithms/SurfaceCreation.h"
#include "model/tests/primitives/SnapFakes.h"

#include <gtest/gtest.h>

using nquarex::model::algorithms::SurfaceCreation;

namespace {
class ExplainingCreation : public SurfaceCreation
{
public:
    using SurfaceCreation::SurfaceCreation;
    void fail(const QString& why) { setFailMessage(why); }
    bool cancelledNow() const { return isCancelled(); }
    rkBase::AbstractProgress* reporter() const { return progress(); }
};
} // namespace

TEST(SurfaceCreation, FailMessageIsKeptAndCopied)
{
    snaptest::FakeProgress progress;
    ExplainingCreation creation(nullptr, &progress);
    EXPECT_TRUE(creation.getFailMessage().isEmpty());
    creation.fail("No Holes found!");
    const ExplainingCreation copy(creation);
    EXPECT_EQ(copy.getFailMessage(), "No Holes found!");
    EXPECT_EQ(copy.reporter(), &progress);
    EXPECT_FALSE(copy.cancelledNow());
    progress.cancelled = true;
    EXPECT_TRUE(copy.cancelledNow());
    EXPECT_FALSE(ExplainingCreation(nullptr, nullptr).cancelledNow());
}
