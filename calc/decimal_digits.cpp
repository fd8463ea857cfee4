#include "calc/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

namespace calc {

namespace {

// A literal is read exactly to this many significant digits; past them only whether a later one
// is not zero matters, as a tie between two doubles has at most 767.
constexpr long long digitsRead = 800;
// Beyond these a literal of the form d.ddd·10^(top - 1) is infinity or zero, whatever its digits.
constexpr long long highestTop = 310;
constexpr long long lowestTop = -325;

// The bits of 5^n, rounded up: log2(5) = 2.32192809... < 2.3219281.
constexpr long long bitsOfPowerOfFive(long long n)
{
    return (n * 23'219'281 + 9'999'999) / 10'000'000;
}

// The largest number held. Reading: 800 digits at the least exponent, 10^(lowestTop - 800),
// divide by 5^1125, and the digits are shifted to 54 bits more than that divisor (binaryDigits);
// the divisor shifted instead stays 54 bits below the digits, the product in divide two limbs
// above it. Writing needs less: at most 5^339 times a significand, or 2^678 times one.
constexpr long long largestBits = bitsOfPowerOfFive(digitsRead - lowestTop) + 54 + 1;
static_assert(largestBits > 53 + bitsOfPowerOfFive(339) && largestBits > 53 + 678 + 1);
// One limb more than the largest number: shiftLeft carries into the limb above the top.
constexpr int limbCapacity = static_cast<int>((largestBits + 31) / 32) + 1;

#ifdef VORNALT_COUNT_LIMBS
} // namespace
// The bound's test builds this file again to learn the most limbs any number came to hold.
int mostLimbsHeld = 0;
int limbsAvailable = limbCapacity;
namespace {
void noteSize(int size)
{
    mostLimbsHeld = std::max(mostLimbsHeld, size);
}
#else
constexpr void noteSize(int) { }
#endif

// Stops the program rather than write past the last limb, which the bound above rules out.
void requireRoom(bool fits)
{
    assert(fits);
    if (!fits)
        __builtin_trap();
}

// An unsigned integer in 32-bit limbs, lowest first, of at most limbCapacity limbs.
class BigNumber
{
public:
    // Only the limbs below the size are ever read: the others are left as they come, as
    // clearing them all would cost more than most conversions.
    explicit BigNumber(std::uint64_t value)
        : m_size(value >> 32 ? 2 : (value ? 1 : 0))
    {
        m_limbs[0] = static_cast<std::uint32_t>(value);
        m_limbs[1] = static_cast<std::uint32_t>(value >> 32);
    }

    BigNumber(const BigNumber& other)
        : m_size(other.m_size)
    {
        std::copy_n(other.m_limbs.begin(), m_size, m_limbs.begin());
    }

    BigNumber& operator=(const BigNumber&) = delete;

    void multiply(std::uint32_t factor, std::uint32_t addend = 0)
    {
        std::uint64_t carry = addend;
        for (int i = 0; i < m_size; ++i) {
            const std::uint64_t t = std::uint64_t { m_limbs[i] } * factor + carry;
            m_limbs[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) {
            requireRoom(m_size < limbCapacity);
            m_limbs[m_size++] = static_cast<std::uint32_t>(carry);
            noteSize(m_size);
        }
    }

    void multiplyByPowerOfFive(int n)
    {
        constexpr std::uint32_t fiveToThe13 = 1220703125; // the largest power of 5 in 32 bits
        for (; n >= 13; n -= 13)
            multiply(fiveToThe13);
        std::uint32_t factor = 1;
        for (; n > 0; --n)
            factor *= 5;
        multiply(factor);
    }

    void shiftLeft(int bits)
    {
        const int limbs = bits / 32;
        const int rest = bits % 32;
        requireRoom(m_size + limbs < limbCapacity);
        noteSize(m_size + limbs + 1);
        if (rest) {
            m_limbs[m_size] = 0;
            for (int i = m_size; i > 0; --i)
                m_limbs[i] = (m_limbs[i] << rest) | (m_limbs[i - 1] >> (32 - rest));
            m_limbs[0] <<= rest;
            if (m_limbs[m_size])
                ++m_size;
        }
        if (limbs) {
            std::copy_backward(
                m_limbs.begin(), m_limbs.begin() + m_size, m_limbs.begin() + m_size + limbs);
            std::fill_n(m_limbs.begin(), limbs, 0);
            m_size += limbs;
        }
    }

    // The value divided by 2^bit, rounded down, which must be below 2^64; `lowerSet` tells
    // whether the division left a remainder.
    std::uint64_t bitsFrom(int bit, bool& lowerSet) const
    {
        const int first = bit / 32;
        const int rest = bit % 32;
        const std::uint64_t low = limb(first) | (std::uint64_t { limb(first + 1) } << 32);
        std::uint64_t result = low >> rest;
        if (rest)
            result |= std::uint64_t { limb(first + 2) } << (64 - rest);
        lowerSet = rest && (limb(first) & ((std::uint32_t { 1 } << rest) - 1));
        for (int i = 0; i < first && !lowerSet; ++i)
            lowerSet = m_limbs[i] != 0;
        return result;
    }

    // The value as m · 2^(32 · scale) with m a double of its top 96 bits.
    double leading(int& scale) const
    {
        const int top = std::max(m_size - 3, 0);
        scale = top;
        double m = 0;
        for (int i = m_size - 1; i >= top; --i)
            m = m * 4294967296.0 + m_limbs[i];
        return m;
    }

    int compare(const BigNumber& other) const
    {
        if (m_size != other.m_size)
            return m_size < other.m_size ? -1 : 1;
        for (int i = m_size - 1; i >= 0; --i) {
            if (m_limbs[i] != other.m_limbs[i])
                return m_limbs[i] < other.m_limbs[i] ? -1 : 1;
        }
        return 0;
    }

    // Takes `other`, which is at most this value, away.
    void subtract(const BigNumber& other)
    {
        std::uint32_t borrow = 0;
        for (int i = 0; i < m_size; ++i) {
            const std::uint64_t t = std::uint64_t { m_limbs[i] } - other.limb(i) - borrow;
            m_limbs[i] = static_cast<std::uint32_t>(t);
            borrow = (t >> 32) & 1;
        }
        trim();
    }

    bool isZero() const { return m_size == 0; }

    int bitWidth() const
    {
        return m_size == 0
            ? 0
            : 32 * (m_size - 1) + static_cast<int>(std::bit_width(m_limbs[m_size - 1]));
    }

    static BigNumber product(const BigNumber& a, std::uint64_t factor)
    {
        BigNumber result(0);
        requireRoom(a.m_size + 2 <= limbCapacity);
        result.m_size = a.m_size + 2;
        noteSize(result.m_size);
        std::fill_n(result.m_limbs.begin(), result.m_size, 0);
        for (int half = 0; half < 2; ++half) {
            const auto x = static_cast<std::uint32_t>(factor >> (32 * half));
            std::uint64_t carry = 0;
            for (int i = 0; i < a.m_size; ++i) {
                const std::uint64_t t
                    = std::uint64_t { a.m_limbs[i] } * x + result.m_limbs[i + half] + carry;
                result.m_limbs[i + half] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            result.m_limbs[a.m_size + half] += static_cast<std::uint32_t>(carry);
        }
        result.trim();
        return result;
    }

private:
    std::uint32_t limb(int i) const { return i < m_size ? m_limbs[i] : 0; }

    void trim()
    {
        while (m_size > 0 && m_limbs[m_size - 1] == 0)
            --m_size;
    }

    std::array<std::uint32_t, limbCapacity> m_limbs;
    int m_size;
};

// num / den rounded down, for a quotient below 2^62; `inexact` tells whether it left a remainder.
// A quotient estimated in doubles is put right by whole divisors.
std::uint64_t divide(const BigNumber& num, const BigNumber& den, bool& inexact)
{
    int numScale = 0;
    int denScale = 0;
    const double ratio = num.leading(numScale) / den.leading(denScale);
    auto quotient = static_cast<std::uint64_t>(std::ldexp(ratio, 32 * (numScale - denScale)));
    BigNumber product = BigNumber::product(den, quotient);
    while (product.compare(num) > 0) {
        product.subtract(den);
        --quotient;
    }
    BigNumber remainder = num;
    remainder.subtract(product);
    while (remainder.compare(den) >= 0) {
        remainder.subtract(den);
        ++quotient;
    }
    inexact = !remainder.isZero();
    return quotient;
}

} // namespace

DecimalDigits roundToFifteenDigits(double value)
{
    // |value| = significand · 2^binaryExponent exactly.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t significand = bits & ((std::uint64_t { 1 } << 52) - 1);
    int binaryExponent = -1074;
    if (biased != 0) {
        significand |= std::uint64_t { 1 } << 52;
        binaryExponent = biased - 1075;
    }

    // With 10^e0 ≤ |value| < 2 · 10^(e0 + 1), n = floor(|value| · 10^(15 - e0)) has 16 or 17
    // digits; its last one or two, and whether the floor dropped anything, round it to 15.
    // 78913 / 2^18 is log10(2) closely enough for every binary exponent of a double.
    const int log2 = binaryExponent + static_cast<int>(std::bit_width(significand)) - 1;
    const int e0 = (log2 * 78913) >> 18;
    const int scale = 15 - e0;
    // |value| · 10^scale = significand · 5^scale · 2^twos
    const int twos = binaryExponent + scale;
    BigNumber num(significand);
    if (scale > 0)
        num.multiplyByPowerOfFive(scale);
    if (twos > 0)
        num.shiftLeft(twos);
    bool inexact = false;
    std::uint64_t n = 0;
    if (scale >= 0) {
        n = num.bitsFrom(std::max(-twos, 0), inexact);
    } else {
        BigNumber den(1);
        den.multiplyByPowerOfFive(-scale);
        if (twos < 0)
            den.shiftLeft(-twos);
        n = divide(num, den, inexact);
    }

    constexpr std::uint64_t tenTo15 = 1'000'000'000'000'000;
    const bool seventeen = n >= 10 * tenTo15;
    const std::uint64_t dropped = seventeen ? 100 : 10;
    std::uint64_t digits = n / dropped;
    const std::uint64_t rest = n % dropped;
    const std::uint64_t half = dropped / 2;
    if (rest > half || (rest == half && (inexact || (digits & 1))))
        ++digits;
    int exponent = e0 + (seventeen ? 1 : 0);
    if (digits == tenTo15) {
        digits /= 10;
        ++exponent;
    }
    return { digits, exponent, (bits >> 63) != 0 };
}

namespace {

constexpr std::uint64_t twoTo53 = std::uint64_t { 1 } << 53;

// digits · 10^exponent as (q + f) · 2^b, with q from 2^53 up to 2^55 and 0 ≤ f < 1; `inexact`
// tells whether f is not 0.
std::uint64_t binaryDigits(BigNumber digits, long long exponent, int& b, bool& inexact)
{
    if (exponent >= 0) {
        digits.multiplyByPowerOfFive(static_cast<int>(exponent));
        digits.shiftLeft(static_cast<int>(exponent));
        b = digits.bitWidth() - 54;
        if (b < 0) {
            digits.shiftLeft(-b);
            return digits.bitsFrom(0, inexact);
        }
        return digits.bitsFrom(b, inexact);
    }
    const int fives = static_cast<int>(-exponent);
    BigNumber den(1);
    den.multiplyByPowerOfFive(fives);
    // digits / 5^fives lies between 2^(width - width5 - 1) and 2^(width - width5 + 1).
    b = digits.bitWidth() - den.bitWidth() - fives - 54;
    const int shift = -b - fives;
    if (shift > 0)
        digits.shiftLeft(shift);
    else
        den.shiftLeft(-shift);
    return divide(digits, den, inexact);
}

// n · 10^exponent for n below 10^15 and |exponent| at most 22: both are exact doubles, so one
// correctly rounded operation gives the nearest double.
double exactQuotientOrProduct(std::uint64_t n, long long exponent)
{
    // 10^|exponent| by squaring: every power of ten up to 10^22 is exact.
    double power = 1;
    double square = 10;
    for (long long e = exponent < 0 ? -exponent : exponent; e > 0; e >>= 1, square *= square) {
        if (e & 1)
            power *= square;
    }
    return exponent < 0 ? static_cast<double>(n) / power : static_cast<double>(n) * power;
}

} // namespace

double nearestDouble(
    std::string_view integerDigits, std::string_view fractionDigits, long long exponent)
{
    // Most texts typed hold 15 digits or fewer, leading and trailing zeros included.
    if (integerDigits.size() + fractionDigits.size() <= 15) {
        const long long scaled = exponent - static_cast<long long>(fractionDigits.size());
        if (scaled >= -22 && scaled <= 22) {
            std::uint64_t n = 0;
            for (const std::string_view part : { integerDigits, fractionDigits }) {
                for (const char c : part)
                    n = n * 10 + static_cast<std::uint64_t>(c - '0');
            }
            return exactQuotientOrProduct(n, scaled);
        }
    }

    const auto size = static_cast<long long>(integerDigits.size())
        + static_cast<long long>(fractionDigits.size());
    auto digitAt = [&](long long i) {
        const auto n = static_cast<long long>(integerDigits.size());
        return i < n ? integerDigits[static_cast<std::size_t>(i)]
                     : fractionDigits[static_cast<std::size_t>(i - n)];
    };
    long long first = 0;
    while (first < size && digitAt(first) == '0')
        ++first;
    long long last = size - 1;
    while (last >= first && digitAt(last) == '0')
        --last;
    if (first > last)
        return 0;
    // The value is digits · 10^exponent, from 10^(top - 1) up to 10^top.
    long long count = last - first + 1;
    exponent += static_cast<long long>(integerDigits.size()) - 1 - last;
    const long long top = count + exponent;
    if (top > highestTop)
        return std::numeric_limits<double>::infinity();
    if (top < lowestTop)
        return 0;
    // Past the digits read only some digit not being zero matters, and the last one is not.
    bool inexact = false;
    if (count > digitsRead) {
        exponent += count - digitsRead;
        count = digitsRead;
        inexact = true;
    }

    if (count <= 15 && exponent >= -22 && exponent <= 22) {
        std::uint64_t n = 0;
        for (long long i = first; i < first + count; ++i)
            n = n * 10 + static_cast<std::uint64_t>(digitAt(i) - '0');
        return exactQuotientOrProduct(n, exponent);
    }

    BigNumber digits(0);
    for (long long i = first; i < first + count;) {
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (int k = 0; k < 9 && i < first + count; ++k, ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digitAt(i) - '0');
            scale *= 10;
        }
        digits.multiply(scale, chunk);
    }
    int b = 0;
    bool dropped = false;
    std::uint64_t q = binaryDigits(digits, exponent, b, dropped);
    inexact = inexact || dropped;
    // q · 2^b with q below 2^54, one bit more than a significand: the rounding bit.
    while (q >= 2 * twoTo53) {
        inexact = inexact || (q & 1);
        q >>= 1;
        ++b;
    }
    if (b < -1075) {
        // Subnormal: fewer bits, the last of weight 2^-1074.
        const int shift = -1075 - b;
        const std::uint64_t lost = shift >= 64 ? q : q & ((std::uint64_t { 1 } << shift) - 1);
        inexact = inexact || lost != 0;
        q = shift >= 64 ? 0 : q >> shift;
        b = -1075;
    }
    std::uint64_t significand = q >> 1;
    if ((q & 1) && (inexact || (significand & 1)))
        ++significand;
    int binaryExponent = b + 1;
    if (significand == twoTo53) {
        significand >>= 1;
        ++binaryExponent;
    }
    if (binaryExponent + static_cast<int>(std::bit_width(significand)) > 1024)
        return std::numeric_limits<double>::infinity();
    return std::ldexp(static_cast<double>(significand), binaryExponent);
}

} // namespace calc
