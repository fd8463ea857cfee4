#include "calc/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace calc {
// Kept by the counting build of the big integer.
extern int mostLimbsHeld;
extern int limbsAvailable;
} // namespace calc

namespace {

double fromChars(const std::string& digits, long long exponent)
{
    const std::string literal = digits + "e" + std::to_string(exponent);
    double value = 0;
    std::from_chars(literal.data(), literal.data() + literal.size(), value);
    return value;
}

// The texts that make the big integer largest: as many significant digits as are read, at the
// least and the greatest exponent before the value is zero or infinite, and every double written.
// Each is converted rightly, and the most limbs held stays within the capacity, which the bound
// derived in the code leaves no more than a limb or two above what these inputs need.
TEST(LimbBound, LargestInputsStayWithinTheCapacity)
{
    calc::mostLimbsHeld = 0;
    struct Literal
    {
        std::string digits;
        long long exponent;
    };
    const Literal literals[] = {
        { std::string(900, '9'), -1225 }, // 10^-325 just below: the least exponent read
        { "1" + std::string(798, '0') + "1", -1124 },
        { std::string(800, '9'), -492 }, // just below 10^308
        { "17976931348623158" + std::string(783, '0'), -783 + 292 },
        { "4940656458412465441765687928682213723651" + std::string(760, '7'), -1123 },
        { "1", 308 },
        { "2", -324 },
    };
    for (const Literal& literal : literals) {
        const double read = calc::nearestDouble(literal.digits, "", literal.exponent);
        EXPECT_EQ(read, fromChars(literal.digits, literal.exponent))
            << literal.digits.substr(0, 20) << "... e" << literal.exponent;
    }

    // Every binary exponent, from the least subnormal to the largest double.
    for (int biased = 0; biased < 2047; ++biased) {
        for (const std::uint64_t fraction :
            { std::uint64_t { 1 }, (std::uint64_t { 1 } << 52) - 1 }) {
            const auto value
                = std::bit_cast<double>((static_cast<std::uint64_t>(biased) << 52) | fraction);
            const calc::DecimalDigits rounded = calc::roundToFifteenDigits(value);
            EXPECT_GE(rounded.digits, 100'000'000'000'000U) << value;
        }
    }

    std::printf("Most limbs held: %d of %d\n", calc::mostLimbsHeld, calc::limbsAvailable);
    EXPECT_LE(calc::mostLimbsHeld, calc::limbsAvailable);
    EXPECT_GE(calc::mostLimbsHeld, calc::limbsAvailable - 2) << "a bound looser than derived";
}

} // namespace
