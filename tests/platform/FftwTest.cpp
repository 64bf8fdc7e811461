#include <fftw3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct PlanDestroyer
{
    void operator()(fftw_plan_s* plan) const { fftw_destroy_plan(plan); }
};
using Plan = std::unique_ptr<fftw_plan_s, PlanDestroyer>;

} // namespace

TEST(Fftw, TwoDimensionalRealTransformRoundTrips)
{
    const int rows = 4, columns = 6;
    const int spectrumColumns = columns / 2 + 1;
    std::vector<double> input(rows * columns);
    double sum = 0.0;
    for (int i = 0; i < rows * columns; ++i) {
        input[i] = std::sin(0.7 * i) + 0.25 * i;
        sum += input[i];
    }
    std::vector<double> field = input;
    std::vector<fftw_complex> spectrum(rows * spectrumColumns);
    std::vector<double> output(rows * columns);

    // FFTW_ESTIMATE leaves the arrays alone while planning.
    Plan forward(fftw_plan_dft_r2c_2d(rows, columns, field.data(), spectrum.data(), FFTW_ESTIMATE));
    Plan backward(fftw_plan_dft_c2r_2d(rows, columns, spectrum.data(), output.data(), FFTW_ESTIMATE));
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(backward, nullptr);

    fftw_execute(forward.get());
    const double tolerance = 1e-12; // a few ulps of values of order 10
    EXPECT_NEAR(spectrum[0][0], sum, tolerance);
    EXPECT_NEAR(spectrum[0][1], 0.0, tolerance);

    fftw_execute(backward.get()); // unnormalised: scales by rows * columns
    for (int i = 0; i < rows * columns; ++i)
        EXPECT_NEAR(output[i] / (rows * columns), input[i], tolerance) << "at " << i;
}
