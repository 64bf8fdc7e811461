#pragma once

namespace rkx::rkUtils::rkMath {

// The numeric constants and tolerances shared by the whole system. The
// infinities are the largest finite double, not IEEE infinities, and
// NOT_A_NUMBER is a large sentinel, not a NaN.
class MathConstantsDouble
{
public:
    MathConstantsDouble() = default;
    MathConstantsDouble(const MathConstantsDouble&) = default;
    MathConstantsDouble& operator=(const MathConstantsDouble&) = default;
    virtual ~MathConstantsDouble();

    static constexpr double ZERO_TOLERANCE = 1e-8;
    static constexpr double TOLERANCE = 1e-6;
    static constexpr double ZERO = 1e-20;
    static constexpr double NOT_A_NUMBER = 1e38;
    static constexpr double ONE_3 = 1.0 / 3.0;
    static constexpr double TWO_3 = 2.0 / 3.0;
    static constexpr double EPSILON_VALUE = 2.220446049250313e-16;
    static constexpr double MAX_REAL = 1.7976931348623157e308;
    static constexpr double POSITIVE_INFINITE = MAX_REAL;
    static constexpr double NEGATIVE_INFINITE = -MAX_REAL;
    static constexpr double PI = 3.141592653589793; // 4·atan(1)
    static constexpr double TWO_PI = 2.0 * PI;
    static constexpr double HALF_PI = 0.5 * PI;
    static constexpr double THREE_PI_OVER_TWO = 1.5 * PI;
    static constexpr double INV_PI = 1.0 / PI;
    static constexpr double INV_TWO_PI = 1.0 / TWO_PI;
    static constexpr double PI_SQUARED = PI * PI;
    static constexpr double DEG_TO_RAD = PI / 180.0;
    static constexpr double RAD_TO_DEG = 180.0 / PI;
    static constexpr double PI_2 = 0.5 * PI;
    static constexpr double PI_3 = PI / 3.0;
    static constexpr double PI_4 = 0.25 * PI;
    static constexpr double PI_R = 1.0 / PI;
    static constexpr double ROOT2 = 1.4142135623730951; // sqrt(2)
    static constexpr double ROOT2_R = 1.0 / ROOT2;
    static constexpr double ROOT3 = 1.7320508075688772; // sqrt(3)
    static constexpr double ROOT3_R = 1.0 / ROOT3;
};

} // namespace rkx::rkUtils::rkMath
