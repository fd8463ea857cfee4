// Feeds the module's exports a seeded stream of random cases and prints every answer, so that
// the native build and the WebAssembly build can be held to the same output, byte for byte.
//     core_cases SEED FIRST COUNT
// A case: regional settings as a fuzz input picks them (now and then garbled), selections,
// field texts made of the fuzzers' dictionary, the settings' own symbols and well-formed numbers,
// and a script of runs, selections and edits. Each case draws from its own generator, so that one
// can be run alone from its number. No expression draws twice, as the order in which a
// compiler evaluates operands is its own.

#include "calc/utf8.h"
#include "fuzz/fuzz_settings.h"
#include "web/control_numbers.h"
#include "web/core_exports.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The included file supplies the initialisers, and the array's length follows from them. Adding or
// removing an entry changes which token a given draw lands on, so both builds must be made with
// the same list for their outputs to be comparable.
constexpr std::string_view dictionary[] = {
#include "dictionary.inc"
};

constexpr std::string_view blanks[] = { " ", "\t", "\n", "\u00A0", "\u3000", "\u2009" };

// splitmix64: the same numbers on every platform, unlike the standard's distributions.
class Random
{
public:
    // Equal seeds give equal streams. Zero is a usable seed, because next() adds its constant to
    // the state before mixing.
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    // The state only moves by a fixed step, and the mixing works on a copy. The arithmetic is
    // unsigned, so overflow wraps by definition and gives the same bits in both builds.
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1 from a single draw. n must be positive: zero would divide by zero, and a
    // negative n would turn into a huge unsigned divisor.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // True for the p lowest of 100 values. It draws even when p is 0 or 100, so changing a
    // percentage leaves the number of draws made here as it was.
    bool percent(int p) { return below(100) < p; }
    // The result refers into the array passed. With a braced list that array is a temporary, so
    // the value has to be used or copied before the full expression ends.
    template <typename T, std::size_t n> const T& pick(const T (&items)[n])
    {
        return items[below(static_cast<int>(n))];
    }

private:
    std::uint64_t m_state;
};

// The settings' zero digit as a code point; ASCII 0 where it is no single code point.
char32_t zeroOf(const calc::RegionalSettings& settings)
{
    const std::string_view zero = settings.zeroDigit;
    if (zero.empty())
        return U'0';
    const calc::utf8::CodePoint digit = calc::utf8::decode(zero);
    // A digit counts only if its one code point takes up the whole string. U+0660, two bytes long,
    // is returned as it is; the same digit followed by anything else falls back to ASCII 0.
    return digit.value == calc::utf8::invalid || digit.length != zero.size() ? U'0' : digit.value;
}

std::string settingsText(const calc::RegionalSettings& s)
{
    // Nine lines: six symbols, each closed by a newline, then three numbers, the last without one.
    // An empty symbol still leaves its empty line, so the later entries keep their places.
    std::string text;
    for (const std::string_view symbol :
        { std::string_view(s.decimalSeparator), std::string_view(s.groupSeparator),
            std::string_view(s.zeroDigit), std::string_view(s.minusSign),
            std::string_view(s.plusSign), std::string_view(s.exponentSymbol) }) {
        text += symbol;
        text += '\n';
    }
    text += std::to_string(s.firstGroupSize) + '\n' + std::to_string(s.higherGroupSize) + '\n'
        + std::to_string(s.minimumGroupingDigits);
    return text;
}

// Field texts under one case's settings.
class Texts
{
public:
    Texts(Random& random, const calc::RegionalSettings& settings)
        : m_random(random)
        , m_s(settings)
        , m_zero(zeroOf(settings))
    {
    }

    // One draw picks the kind: of 100 values, 58 give a number, 12 a damaged number, 19 soup, 5 a
    // number with soup behind it, 3 a lone blank and 3 an empty text.
    std::string field()
    {
        const int kind = m_random.below(100);
        if (kind < 58)
            return number();
        if (kind < 70)
            return mutated(number());
        if (kind < 89)
            return soup();
        if (kind < 94) {
            // The number is finished before the soup begins. In number() + soup() either side
            // could draw first, and two compilers could then give different texts for the same
            // case.
            std::string text = number();
            return text + soup();
        }
        if (kind < 97)
            return std::string(m_random.pick(blanks));
        return {};
    }

private:
    // Native digits are found by counting up from the zero digit, so a zero of U+0660 and a draw
    // of 7 give U+0667. Either spelling costs one draw per digit.
    std::string digits(int count, bool native)
    {
        std::string out;
        for (int i = 0; i < count; ++i) {
            const int d = m_random.below(10);
            if (native)
                out += calc::utf8::encode(m_zero + static_cast<char32_t>(d));
            else
                out += static_cast<char>('0' + d);
        }
        return out;
    }

    // Takes only the characters 0 to 9. A sign would count below the zero digit and come out as
    // some unrelated character, so signs are added separately.
    std::string spelled(std::string_view ascii, bool native)
    {
        if (!native)
            return std::string(ascii);
        std::string out;
        for (const char c : ascii)
            out += calc::utf8::encode(m_zero + static_cast<char32_t>(c - '0'));
        return out;
    }

    // The view returned points into a literal or into the settings, never into the local array, so
    // it stays valid after the return. Where the settings use plain - or +, that sign is simply
    // picked more often.
    std::string_view sign()
    {
        const std::string_view signs[]
            = { "-", "+", m_s.minusSign, m_s.plusSign, "\u2212", "\u200E-" };
        return m_random.pick(signs);
    }

    std::string_view groupSeparator()
    {
        if (m_random.percent(80))
            return m_s.groupSeparator;
        const std::string_view others[] = { "'", "\u2019", " ", "\u00A0", "\u202F", ".", "," };
        return m_random.pick(others);
    }

    // A number as the settings write it, mostly: grouped or not, with a fraction, an exponent
    // and blanks around it, in the settings' digits or ASCII.
    std::string number()
    {
        // Chosen once, so that the integer, fraction and exponent share one set of digits. With an
        // ASCII zero the right side is not evaluated and nothing is drawn.
        const bool native = m_zero != U'0' && m_random.percent(40);
        std::string text;
        if (m_random.percent(15))
            text += m_random.pick(blanks);
        if (m_random.percent(30))
            text += sign();
        // Repeated lengths are picked more often. Length 0 leaves the integer or the fraction
        // without digits, so texts such as ",5", "5," or a bare separator come up too.
        const int lengths[] = { 0, 1, 1, 2, 3, 4, 5, 6, 7, 9, 12, 15, 16, 17, 20, 25, 40 };
        const int intLength = m_random.pick(lengths);
        std::string intDigits = digits(intLength, native);
        if (!m_s.groupSeparator.empty() && intLength > 3 && m_random.percent(40)) {
            // Groups counted in digits from the right, one digit being 1 to 4 bytes.
            const std::size_t width = native ? intDigits.size() / intLength : 1;
            std::string grouped;
            int done = 0;
            // One size in ten is a random 1 to 4 instead of the settings' own, so wrongly grouped
            // numbers are tried as well.
            int size = m_random.percent(90) ? m_s.firstGroupSize : 1 + m_random.below(4);
            // Groups are cut from the right and put in front. With sizes 3 then 2, 1234567 gives
            // 567, then 34, and stops with 12 left: 12,34,567. The comparison is strict so that a
            // full leading group gets no separator before it. Positions are multiplied by the
            // width because substr counts bytes: at two bytes a digit, a group of three takes six.
            while (intLength - done > size) {
                grouped.insert(
                    0, intDigits.substr((intLength - done - size) * width, size * width));
                grouped.insert(0, groupSeparator());
                done += size;
                size = m_random.percent(90) ? m_s.higherGroupSize : 1 + m_random.below(4);
            }
            grouped.insert(0, intDigits.substr(0, (intLength - done) * width));
            intDigits = grouped;
        }
        text += intDigits;
        if (m_random.percent(55)) {
            const std::string_view others[] = { ".", ",", "\u066B" };
            text += m_random.percent(90) ? std::string_view(m_s.decimalSeparator)
                                         : m_random.pick(others);
            text += digits(m_random.pick(lengths), native);
        }
        if (m_random.percent(30)) {
            const std::string_view symbols[] = { "E", "e", m_s.exponentSymbol };
            text += m_random.pick(symbols);
            if (m_random.percent(60))
                text += sign();
            const int exponents[] = { 0, 1, 5, 15, 16, 99, 290, 300, 307, 308, 309, 320, 323, 324,
                325, 330, 400, 1000, 99999 };
            const int exponent = m_random.pick(exponents);
            // Adding 0 to 2 spreads each listed exponent over its neighbours: 307 gives 307, 308
            // or 309. The sum is never negative, as spelled() requires.
            text += spelled(std::to_string(exponent + m_random.below(3)), native);
        }
        if (m_random.percent(15))
            text += m_random.pick(blanks);
        return text;
    }

    std::string mutated(std::string text)
    {
        // The position may equal the length, which lets an insertion append. The other two changes
        // wrap it round: in a text of 4 bytes, position 4 appends or else hits byte 0. An empty
        // text can only be inserted into.
        const int position = m_random.below(static_cast<int>(text.size()) + 1);
        // Changes are made to single bytes, not characters, so a digit or separator of several
        // bytes can be broken into malformed UTF-8.
        const char byte = static_cast<char>(m_random.below(256));
        switch (m_random.below(3)) {
        case 0: text.insert(text.begin() + position, byte); break;
        case 1:
            if (!text.empty())
                text.erase(text.begin() + (position % static_cast<int>(text.size())));
            break;
        default:
            if (!text.empty())
                text[position % text.size()] = byte;
            break;
        }
        return text;
    }

    // The fuzzers' way: tokens of the dictionary, digits, the settings' symbols and stray bytes.
    std::string soup()
    {
        std::string text;
        const int count = 1 + m_random.below(6);
        for (int i = 0; i < count; ++i) {
            switch (m_random.below(6)) {
            case 0:
            case 1: text += m_random.pick(dictionary); break;
            case 2: {
                // Drawn before the call, because digits() takes a second drawn argument and the
                // order in which arguments are evaluated is not fixed.
                const int length = 1 + m_random.below(4);
                text += digits(length, m_random.percent(30));
                break;
            }
            case 3: {
                const std::string_view symbols[] = { m_s.decimalSeparator, m_s.groupSeparator,
                    m_s.minusSign, m_s.plusSign, m_s.exponentSymbol, m_s.zeroDigit };
                text += m_random.pick(symbols);
                break;
            }
            case 4: text += static_cast<char>(m_random.below(256)); break;
            default: text += m_random.pick(blanks); break;
            }
        }
        return text;
    }

    // Both are references: the generator is shared with runCase, so each text moves the case's one
    // stream on, and both objects must outlive this one.
    Random& m_random;
    const calc::RegionalSettings& m_s;
    char32_t m_zero;
};

// What the module answered, and how often.
class Output
{
public:
    // Writes what is left below the flushing threshold, the closing totals included.
    ~Output() { flush(); }

    Output& operator<<(std::string_view text)
    {
        m_text += text;
        // Text is gathered up to 1 MiB between writes. quoted() does not check the size itself;
        // the next << does.
        if (m_text.size() > (1 << 20))
            flush();
        return *this;
    }
    Output& operator<<(std::int64_t number) { return *this << std::to_string(number); }

    // Control characters, quotes and backslashes escaped, so that a line is one line; other
    // bytes as they are, so that a difference reads as text.
    Output& quoted(std::string_view text)
    {
        m_text += '"';
        for (const char c : text) {
            // Where char is signed, a byte such as 0xFF would be negative, fail the comparison
            // with 0x20 and index before the table. Unsigned, it passes unescaped, while a newline
            // becomes \x0A.
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte != 0x7F && c != '"' && c != '\\') {
                m_text += c;
            } else {
                constexpr char hex[] = "0123456789ABCDEF";
                m_text += "\\x";
                m_text += hex[byte >> 4];
                m_text += hex[byte & 15];
            }
        }
        m_text += '"';
        return *this;
    }

    void flush()
    {
        std::fwrite(m_text.data(), 1, m_text.size(), stdout);
        std::fflush(stdout);
        m_text.clear();
    }

private:
    std::string m_text;
};

struct Counts
{
    std::int64_t cases = 0;
    // Counts refusals of garbled settings only; the answer to a case's ungarbled settings is
    // printed but not counted.
    std::int64_t settingsRefused = 0;
    std::int64_t runs = 0;
    std::int64_t succeeded = 0;
    // Six slots let the returned 1 to 5 serve as the index; slot 0 stays zero, since 0 means
    // success.
    std::array<std::int64_t, 6> failedOn {}; // by what the run returned: 1 + the field's number
    std::int64_t refused = 0; // no such field, option or command, or a text too long
};

// The module's numbers run from 0 to one short of these; the cases try one on either side too.
constexpr int fieldCount = static_cast<int>(design::fieldBoxes.size());
constexpr int optionCount = static_cast<int>(design::options.size());
constexpr int commandCount = static_cast<int>(design::commandButtons.size());

// Copies at most 4096 bytes but reports the full length, so an overlong text reaches the module as
// overlong without writing past that limit. The buffer's earlier content is overwritten.
std::uint32_t put(std::string_view text)
{
    std::memcpy(vornalt_buffer(), text.data(), std::min<std::size_t>(text.size(), 4096));
    return static_cast<std::uint32_t>(text.size());
}

// A view, not a copy: it must be read before the next call that writes to the buffer. The length
// is an argument, so the call that returns it has finished before the view is made.
std::string_view fromBuffer(std::uint32_t length)
{
    return { vornalt_buffer(), length };
}

void setText(Output& out, Counts& counts, int field, std::string_view text)
{
    const std::int32_t result = vornalt_set_text(field, put(text));
    counts.refused += result != 0;
    out << "text " << field << " ";
    // Only the first 40 bytes are shown, to keep the 4097-byte texts from swelling the output. The
    // cut may fall inside a character.
    out.quoted(text.substr(0, 40)) << (text.size() > 40 ? "... " : " ") << result << "\n";
}

void select(Output& out, Counts& counts, int option)
{
    const std::int32_t result = vornalt_select(option);
    counts.refused += result != 0;
    out << "select " << option << " " << result << "\n";
}

void run(Output& out, Counts& counts, int command)
{
    const std::int32_t result = vornalt_run(command);
    ++counts.runs;
    if (result == 0)
        ++counts.succeeded;
    else if (result > 0 && result <= 5)
        ++counts.failedOn[static_cast<std::size_t>(result)];
    else
        ++counts.refused;
    out << "run " << command << " " << result;
    // The message is printed before the fields are asked for, as their texts come through the same
    // buffer.
    if (const std::uint32_t length = vornalt_message())
        out.quoted(fromBuffer(length));
    // Every field is printed after every run, so a difference in one the command was not expected
    // to touch shows as well.
    for (int field = 0; field < fieldCount; ++field)
        out << " ", out.quoted(fromBuffer(vornalt_text(field)));
    out << "\n";
}

void runCase(Output& out, Counts& counts, std::uint64_t seed, std::uint64_t number)
{
    // The product is taken first, then XORed with the case number, so different numbers under one
    // seed always start from different states. No state carries over from the case before.
    Random random(seed * 0x100000001B3 ^ number);
    const int settingsByte = random.below(256);
    const calc::RegionalSettings settings
        = reference::settingsFromByte(static_cast<std::uint8_t>(settingsByte));
    std::string text = settingsText(settings);
    out << "case " << static_cast<std::int64_t>(number) << " settings " << settingsByte << " "
        << vornalt_set_settings(put(text)) << "\n";
    // The byte put in may be a newline, or may replace one, which changes the number of lines and
    // not just a value. The field texts below are still made from the ungarbled settings, whatever
    // the module answered.
    if (random.percent(5)) {
        text[static_cast<std::size_t>(random.below(static_cast<int>(text.size())))]
            = static_cast<char>(random.pick({ '\n', '0', '7', 'x', '\xFF' }));
        const std::int32_t result = vornalt_set_settings(put(text));
        counts.settingsRefused += result != 0;
        out << "garbled ";
        out.quoted(text) << " " << result << "\n";
    }
    // The module keeps its state from call to call. Without this a case would depend on those run
    // before it and could not be repeated alone.
    vornalt_reset();
    ++counts.cases;

    Texts texts(random, settings);
    // None to three selections. Subtracting 1 from a draw below count + 2 covers both sides of the
    // range: 14 options would give -1 to 14, where 0 to 13 are valid.
    for (int i = random.below(4); i > 0; --i)
        select(out, counts, random.below(optionCount + 2) - 1);
    for (int field = 0; field < fieldCount; ++field) {
        // A field that is skipped keeps what the reset left in it, so runs also meet untouched
        // fields.
        if (random.percent(85))
            setText(out, counts, field, texts.field());
    }
    for (int step = 1 + random.below(8); step > 0; --step) {
        // Of 100 values, 60 run a command, 15 select an option, 24 edit a field and the last one
        // sends an overlong text.
        const int kind = random.below(100);
        if (kind < 60) {
            using calc::Command;
            using web::numberOf;
            // The three calculations three times as often as the Clears.
            const int commands[] = { numberOf(Command::Ampere), numberOf(Command::Caduta),
                numberOf(Command::ClearCurrent), numberOf(Command::ClearPower),
                numberOf(Command::Corrente), numberOf(Command::ClearVoltageDrop),
                numberOf(Command::Ampere), numberOf(Command::Caduta), numberOf(Command::Corrente),
                numberOf(Command::Ampere), numberOf(Command::Caduta), numberOf(Command::Corrente) };
            run(out, counts,
                random.percent(4) ? random.pick({ -1, commandCount, commandCount + 2 })
                                  : random.pick(commands));
        } else if (kind < 75) {
            select(out, counts, random.below(optionCount + 2) - 1);
        } else if (kind < 99) {
            // Kept apart from the text, which draws too: as two arguments of one call they could
            // be drawn in either order.
            const int field = random.below(fieldCount + 2) - 1;
            setText(out, counts, field, texts.field());
        } else {
            // One byte more than put() copies. The field number is always valid here, so the
            // length is the only thing out of range.
            setText(out, counts, random.below(fieldCount), std::string(4097, '1'));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::uint64_t numbers[3] = {};
    for (int i = 0; i < 3 && i + 1 < argc; ++i) {
        const std::string_view arg = argv[i + 1];
        // The result is not checked: an argument that does not start with a number leaves its slot
        // at 0, and reading stops at the first character that is no digit.
        std::from_chars(arg.data(), arg.data() + arg.size(), numbers[i]);
    }
    if (argc != 4) {
        std::fputs("usage: core_cases SEED FIRST COUNT\n", stderr);
        return 2;
    }
    const auto [seed, first, count] = numbers;
    Output out;
    Counts counts;
    // Arguments 1 100 3 run cases 100, 101 and 102; 1 101 1 repeats the middle one alone with the
    // same lines, apart from the totals.
    for (std::uint64_t number = first; number < first + count; ++number)
        runCase(out, counts, seed, number);
    out << "cases " << counts.cases << ", settings garbled and refused " << counts.settingsRefused
        << ", runs " << counts.runs << ": " << counts.succeeded
        << " succeeded, failed on Text1..Text5";
    for (int field = 1; field <= 5; ++field)
        out << " " << counts.failedOn[static_cast<std::size_t>(field)];
    out << ", calls refused " << counts.refused << "\n";
    // Zero even when runs failed or calls were refused: those are expected answers, and the
    // verdict comes from comparing the two builds' outputs.
    return 0;
}
