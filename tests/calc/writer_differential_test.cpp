// toText against the writer built on the standard library's std::to_chars, over more than ten
// million doubles: random bit patterns and decimals, every power of two and of ten, subnormals,
// the ends of the range, and the values where 15-digit rounding is hardest, exact ties at the
// 16th digit and the doubles nearest to a tie. Seeded, so a failure comes back on the next run.
#include "calc/number_text.h"
#include "fuzz/to_chars_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <ranges>
#include <string>

namespace {

const calc::NumberText italian(calc::RegionalSettings::italian());

class Differential : public testing::Test
{
protected:
    void check(double value)
    {
        if (!std::isfinite(value) || value == 0)
            return;
        ++m_count;
        const std::string written = italian.toText(value);
        const std::string expected = reference::toCharsText(value, ",");
        if (written != expected && ++m_mismatches <= 10) {
            std::array<char, 40> hex;
            const auto end = std::to_chars(hex.begin(), hex.end(), value, std::chars_format::hex);
            ADD_FAILURE() << std::string_view(hex.begin(), end.ptr) << ": toText wrote " << written
                          << ", the reference " << expected;
        }
    }

    // The value, the doubles just above and below it, and its negative.
    void checkAround(double value)
    {
        check(value);
        check(std::nextafter(value, std::numeric_limits<double>::infinity()));
        check(std::nextafter(value, -std::numeric_limits<double>::infinity()));
        check(-value);
    }

    // The double nearest to a decimal literal, when it is finite and not zero.
    static double parsed(const std::string& literal)
    {
        double value = 0;
        const auto [end, ec] = std::from_chars(
            literal.data(), literal.data() + literal.size(), value, std::chars_format::scientific);
        return ec == std::errc {} ? value : 0;
    }

    void TearDown() override
    {
        std::cout << m_count << " doubles compared, " << m_mismatches << " differ\n";
        EXPECT_EQ(m_mismatches, 0u);
    }

    std::mt19937_64 m_random { 20'261'225 };

private:
    std::uint64_t m_count = 0;
    std::uint64_t m_mismatches = 0;
};

TEST_F(Differential, RandomBitPatterns)
{
    for (int i = 0; i < 3'000'000; ++i)
        check(std::bit_cast<double>(m_random()));
}

// n random digits (the first not 0) and a random exponent, over the whole range.
TEST_F(Differential, RandomDecimalsOfOneToSeventeenDigits)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-340, 308);
    for (int i = 0; i < 2'700'000; ++i) {
        const int length = 1 + i % 17;
        std::string literal(1, static_cast<char>('1' + digit(m_random) % 9));
        for (int k = 1; k < length; ++k)
            literal += static_cast<char>('0' + digit(m_random));
        literal += 'e' + std::to_string(exponent(m_random));
        check(parsed(literal));
    }
}

TEST_F(Differential, PowersOfTwoAndOfTen)
{
    for (int e = -1074; e <= 1023; ++e)
        checkAround(std::ldexp(1.0, e));
    for (int e = -323; e <= 308; ++e)
        checkAround(parsed("1e" + std::to_string(e)));
}

TEST_F(Differential, SubnormalsAndTheEndsOfTheRange)
{
    constexpr std::uint64_t subnormals = std::uint64_t { 1 } << 52;
    std::uniform_int_distribution<std::uint64_t> significand(1, subnormals - 1);
    for (int i = 0; i < 1'000'000; ++i)
        check(std::bit_cast<double>(significand(m_random)));
    for (std::uint64_t bits = 1; bits <= 100'000; ++bits) {
        check(std::bit_cast<double>(bits));
        check(std::bit_cast<double>(subnormals - bits));
    }
    using limits = std::numeric_limits<double>;
    for (double value : { limits::max(), limits::min(), limits::denorm_min(), limits::epsilon() })
        checkAround(value);
}

// An exact tie is a 16-digit decimal ending in 5 that a double holds exactly: such an integer
// below 2^53, ten times one below 2^53 / 5, or c / 2^j where c · 5^j is such a decimal.
TEST_F(Differential, ExactTiesAtTheSixteenthDigit)
{
    constexpr std::uint64_t sixteenDigits = 1'000'000'000'000'000;
    constexpr std::uint64_t twoTo53 = std::uint64_t { 1 } << 53;
    checkAround(1234567890123445.0);
    std::uniform_int_distribution<std::uint64_t> tens(sixteenDigits / 10, twoTo53 / 10 - 1);
    std::uniform_int_distribution<std::uint64_t> fifths(sixteenDigits / 10, twoTo53 / 50 - 1);
    for (int i = 0; i < 150'000; ++i) {
        checkAround(static_cast<double>(tens(m_random) * 10 + 5));
        checkAround(static_cast<double>((fifths(m_random) * 10 + 5) * 10));
    }
    std::uint64_t fiveToTheJ = 1;
    for (int j = 1; j <= 22; ++j) {
        fiveToTheJ *= 5;
        // c odd, with c · 5^j from 10^15 to 10^16
        const std::uint64_t low = (sixteenDigits + fiveToTheJ - 1) / fiveToTheJ;
        const std::uint64_t high = 10 * sixteenDigits / fiveToTheJ;
        if (low >= high)
            break;
        std::uniform_int_distribution<std::uint64_t> c(low / 2, (high - 1) / 2);
        for (int i = 0; i < 30'000; ++i) {
            const std::uint64_t odd = 2 * c(m_random) + 1;
            if (odd >= low && odd < high)
                checkAround(std::ldexp(static_cast<double>(odd), -j));
        }
    }
}

// Ties that no double holds, at every decimal exponent: the doubles nearest to a 16-digit
// decimal ending in 5, and their neighbours, all within an ulp of the tie.
TEST_F(Differential, DoublesNearestToTies)
{
    std::uniform_int_distribution<std::uint64_t> digits(100'000'000'000'000, 999'999'999'999'999);
    std::uniform_int_distribution<int> exponent(-338, 292);
    for (int i = 0; i < 400'000; ++i)
        checkAround(
            parsed(std::to_string(digits(m_random)) + "5e" + std::to_string(exponent(m_random))));
}

} // namespace

// toNumber against std::from_chars, which reads a decimal literal correctly rounded, on the same
// kinds of values: random decimals of any length over the range, and the exact midpoints
// between neighbouring doubles, written out in full, with a digit more or less beside them.
class ReaderDifferential : public testing::Test
{
protected:
    void check(const std::string& literal)
    {
        ++m_count;
        double expected = 0;
        const auto [end, ec] = std::from_chars(
            literal.data(), literal.data() + literal.size(), expected, std::chars_format::general);
        const auto read = m_numbers.toNumber(literal);
        bool same = false;
        if (ec == std::errc::result_out_of_range)
            same = read ? *read == 0 && literal.find("e-") != std::string::npos
                        : read.error().kind == calc::CalcErrorKind::Overflow;
        else
            same = read
                && std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(expected);
        if (!same && ++m_mismatches <= 10)
            ADD_FAILURE() << literal << ": toNumber read "
                          << (read ? reference::toCharsText(*read, ".") : "a failure")
                          << ", from_chars " << reference::toCharsText(expected, ".");
    }

    void TearDown() override
    {
        std::cout << m_count << " literals compared, " << m_mismatches << " differ\n";
        EXPECT_EQ(m_mismatches, 0u);
    }

    std::mt19937_64 m_random { 20'261'226 };

private:
    const calc::NumberText m_numbers { calc::RegionalSettings::decimalPoint() };
    std::uint64_t m_count = 0;
    std::uint64_t m_mismatches = 0;
};

TEST_F(ReaderDifferential, RandomDecimals)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> longLength(18, 900);
    std::uniform_int_distribution<int> exponent(-360, 330);
    for (int i = 0; i < 1'000'000; ++i) {
        const int length = i % 50 == 0 ? longLength(m_random) : 1 + i % 20;
        std::string literal;
        for (int k = 0; k < length; ++k)
            literal += static_cast<char>('0' + digit(m_random));
        const int point = digit(m_random) % 3 == 0 ? length / 2 : length;
        if (point < length)
            literal.insert(static_cast<std::size_t>(point), 1, '.');
        check(literal + 'e' + std::to_string(exponent(m_random) - point));
    }
}

// The decimal digits of an integer given in decimal, times `factor` `times` times.
std::string multiplied(std::string digits, int factor, int times)
{
    for (int t = 0; t < times; ++t) {
        int carry = 0;
        for (char& c : std::ranges::reverse_view(digits)) {
            const int d = (c - '0') * factor + carry;
            c = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        if (carry)
            digits.insert(digits.begin(), static_cast<char>('0' + carry));
    }
    return digits;
}

TEST_F(ReaderDifferential, MidpointsBetweenDoubles)
{
    std::uniform_int_distribution<std::uint64_t> significand(0, (std::uint64_t { 1 } << 52) - 1);
    std::uniform_int_distribution<int> biased(0, 2046);
    for (int i = 0; i < 3000; ++i) {
        // Between m · 2^e and (m + 1) · 2^e: (2m + 1) · 2^(e - 1).
        const int b = i < 20 ? i : (i < 40 ? 2046 - i + 20 : biased(m_random));
        std::uint64_t m = significand(m_random);
        int e = -1074;
        if (b > 0) {
            m |= std::uint64_t { 1 } << 52;
            e = b - 1075;
        }
        const std::string odd = std::to_string(2 * m + 1);
        std::string digits;
        int exponent = 0;
        if (e - 1 >= 0) {
            digits = multiplied(odd, 2, e - 1);
        } else {
            digits = multiplied(odd, 5, 1 - e);
            exponent = e - 1;
        }
        const std::string tail = "e" + std::to_string(exponent);
        check(digits + tail);
        check(
            digits + "0000000000000000000001" + tail.substr(0, 1) + std::to_string(exponent - 22));
        std::string below = digits;
        for (char& c : std::ranges::reverse_view(below)) {
            if (c != '0') {
                --c;
                break;
            }
            c = '9';
        }
        check(below + tail);
    }
}
