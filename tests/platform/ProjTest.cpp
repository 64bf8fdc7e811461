#include <proj.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ContextDeleter
{
    void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
struct TransformDeleter
{
    void operator()(PJ* pj) const { proj_destroy(pj); }
};

} // namespace

TEST(Proj, TransformsLongitudeLatitudeToUtm)
{
    std::unique_ptr<PJ_CONTEXT, ContextDeleter> context(proj_context_create());
    ASSERT_NE(context, nullptr);
    std::unique_ptr<PJ, TransformDeleter> raw(
        proj_create_crs_to_crs(context.get(), "EPSG:4326", "EPSG:32631", nullptr));
    ASSERT_NE(raw, nullptr) << proj_context_errno_string(context.get(), proj_context_errno(context.get()));
    // Longitude first, whatever the axis order of the definitions.
    std::unique_ptr<PJ, TransformDeleter> transform(
        proj_normalize_for_visualization(context.get(), raw.get()));
    ASSERT_NE(transform, nullptr);

    const PJ_COORD utm = proj_trans(transform.get(), PJ_FWD, proj_coord(3.0, 45.0, 0.0, 0.0));
    EXPECT_NEAR(utm.enu.e, 500000.0, 1e-3); // millimetres
    EXPECT_NEAR(utm.enu.n, 4982950.4, 1.0);

    const PJ_COORD back = proj_trans(transform.get(), PJ_INV, utm);
    EXPECT_NEAR(back.lp.lam, 3.0, 1e-9); // degrees
    EXPECT_NEAR(back.lp.phi, 45.0, 1e-9);
}
