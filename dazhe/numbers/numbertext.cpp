// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/numbertext.h"

#include "numbers/traditional.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace numbers {

namespace {

// The ASCII form of a character other than a digit that can be part of a
// number, or 0.
char otherForm(char16_t u)
{
    switch (u) {
    case u'+':
    case u'-':
    case u'.':
    case u',':
    case u'e':
    case u'E':
        return char(u);
    case u'＋':
        return '+';
    case u'－':
    case u'−': // the minus sign of typeset text
        return '-';
    case u'ｅ':
        return 'e';
    case u'Ｅ':
        return 'E';
    case u'．':
    case u'。':
        return '.';
    case u'，':
        return ',';
    default:
        return 0;
    }
}

// The ASCII form of a character that can be part of a number, or 0. Digits,
// the most of any long number, go the short way.
inline char asciiForm(QChar c)
{
    const int digit = digitValue(c);
    return digit >= 0 ? char('0' + digit) : otherForm(c.unicode());
}

// A long run of digits is looked at so many characters at a time: a fixed
// count of independent tests, which the compiler does side by side in
// vector registers, where a loop that stops at the first other character
// goes one at a time.
constexpr std::size_t block = 64;

// Where the run of characters that pass the test, from the place on, ends.
template<typename Char, typename Test>
std::size_t runEnd(const Char *text, std::size_t size, std::size_t from, Test passes)
{
    std::size_t at = from;
    for (; size - at >= block; at += block) {
        // As wide as a character, so that no test's result need be widened.
        std::make_unsigned_t<Char> failed = 0;
        for (std::size_t k = 0; k < block; ++k)
            failed |= !passes(text[at + k]);
        if (failed)
            break;
    }
    while (at < size && passes(text[at]))
        ++at;
    return at;
}

bool isDigit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

bool isAsciiDigit(char16_t u)
{
    return char16_t(u - u'0') < 10;
}

// Where the run of ASCII digits, or of zeros, from the place on ends.
std::size_t digitsEnd(std::string_view text, std::size_t from)
{
    return runEnd(text.data(), text.size(), from, isDigit);
}

std::size_t zerosEnd(std::string_view text, std::size_t from)
{
    return runEnd(text.data(), text.size(), from, [](char c) { return c == '0'; });
}

// The text in ASCII as far as it can still be one number: up to the first
// character that can be part of none, a second point or exponent mark, a
// sign anywhere but after the exponent mark, or a comma that cannot separate
// thousands there. Stopping there keeps every reading as short as its
// number, so that a text of many numbers is read in linear time.
std::string asciiFold(QStringView text)
{
    std::string out;
    bool point = false;
    bool exponent = false;
    int commas = 0;
    int group = 0; // digits since the start or the last comma
    const auto *units = reinterpret_cast<const char16_t *>(text.utf16());
    const auto size = static_cast<std::size_t>(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A run of ASCII digits, most of a long number, is copied at once.
        const auto run =
            static_cast<qsizetype>(runEnd(units, size, static_cast<std::size_t>(i), isAsciiDigit));
        if (run > i) {
            const std::size_t from = out.size();
            out.resize(from + std::size_t(run - i));
            std::transform(units + i, units + run, out.begin() + std::ptrdiff_t(from),
                           [](char16_t u) { return char(u); });
            group = int(std::min<qsizetype>(group + (run - i), 4));
            i = run - 1;
            continue;
        }
        const QChar c = text[i];
        const char a = asciiForm(c);
        if (!a)
            break;
        if (a >= '0' && a <= '9') {
            ++group;
        } else if (a == '.') {
            if (point || exponent)
                break;
            point = true;
        } else if (a == 'e' || a == 'E') {
            if (exponent)
                break;
            exponent = true;
        } else if (a == '+' || a == '-') {
            if (out.empty() || (out.back() != 'e' && out.back() != 'E'))
                break;
        } else { // a comma
            if (point || exponent || group < 1 || group > 3 || (commas > 0 && group != 3))
                break;
            ++commas;
            group = 0;
        }
        out += a;
    }
    return out;
}

// The value of an exponent as it stands in the text ("e-12", or nothing),
// saturated far beyond the range of a double.
long long exponentOf(std::string_view exponentText)
{
    if (exponentText.empty())
        return 0;
    std::string_view digits = exponentText.substr(1);
    if (digits.front() == '+')
        digits.remove_prefix(1); // std::from_chars reads only a minus
    constexpr long long limit = 1LL << 62;
    long long exponent = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec
        == std::errc::result_out_of_range)
        return digits.front() == '-' ? -limit : limit;
    return std::clamp(exponent, -limit, limit);
}

// Whether a thousands separator stands at the place: a comma, then exactly
// three digits.
bool isSeparatorAt(std::string_view number, std::size_t at)
{
    return number.size() >= at + 4 && number[at] == ',' && isDigit(number[at + 1])
           && isDigit(number[at + 2]) && isDigit(number[at + 3])
           && (number.size() == at + 4 || !isDigit(number[at + 4]));
}

// Drops the commas of a whole-number part written in groups of three
// ("12,345,678"): the first group of one to three digits, each later one of
// exactly three. Any other comma is left to end the number. Returns how many
// it dropped.
std::size_t dropThousandsSeparators(std::string &number)
{
    const std::size_t firstGroup = digitsEnd(number, 0);
    if (firstGroup < 1 || firstGroup > 3)
        return 0;
    std::size_t read = firstGroup;
    std::size_t write = firstGroup;
    for (; isSeparatorAt(number, read); read += 4, write += 3)
        std::copy_n(number.begin() + static_cast<std::ptrdiff_t>(read) + 1, 3,
                    number.begin() + static_cast<std::ptrdiff_t>(write));
    number.erase(write, read - write);
    return read - write;
}

// Whether an ASCII text begins with digits, or a point and digits: where a
// number's reading can start.
bool beginsWithNumber(std::string_view text)
{
    const std::size_t first = text.starts_with('.') ? 1 : 0;
    return first < text.size() && isDigit(text[first]);
}

// The largest double, exactly: the end of the range a box's number may take.
const Decimal &largestDouble()
{
    static const Decimal largest = Decimal::fromDigits(
        "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895"
        "5863276687817154045895351438246423432132688946418276846754670353751698604991057655128207"
        "6245490090389328944075868508455133942304583236903222948165808559332123348274797826204144"
        "723168738177180919299881250404026184124858368",
        0, false);
    return largest;
}

// Below this power of ten a number reads, and a result writes, as zero.
constexpr std::int64_t smallestExponent = -324;
constexpr std::int64_t largestExponent = 308;

// The digits of a number, whole part and fraction, read as one run.
struct Mantissa
{
    std::string_view whole;
    std::string_view fraction;

    std::size_t size() const { return whole.size() + fraction.size(); }
};

// The number an ASCII text that begins with one begins with (digits, or a
// point and digits), and its length.
// A shift moves its point that many places: 4 for a 万 after it. Where the
// digits dropped all stand in the fraction and no exponent follows, the
// number views them in the typed text the ASCII one was folded from, which
// has a character for each of the ASCII text's and the commas dropped
// before them.
Reading readUnsigned(std::string_view text, Precision precision, bool negative, QStringView typed,
                     qsizetype commas, int shift = 0)
{
    std::size_t at = 0;
    auto skipDigits = [&text, &at] {
        const std::size_t from = at;
        at = digitsEnd(text, at);
        return text.substr(from, at - from);
    };
    Mantissa mantissa{skipDigits(), {}};
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa.fraction = skipDigits();
    }
    long long exponent = 0;
    bool exponentWritten = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t end = at + 1;
        if (end < text.size() && (text[end] == '+' || text[end] == '-'))
            ++end;
        if (end < text.size() && isDigit(text[end])) {
            end = digitsEnd(text, end);
            exponent = exponentOf(text.substr(at, end - at));
            exponentWritten = true;
            at = end;
        }
    }
    exponent += shift;
    const auto length = static_cast<qsizetype>(at);

    std::size_t first = zerosEnd(mantissa.whole, 0);
    if (first == mantissa.whole.size())
        first += zerosEnd(mantissa.fraction, 0);
    if (first == mantissa.size())
        return {Number{}, length};
    const std::int64_t leading = static_cast<std::int64_t>(mantissa.whole.size())
                                 - static_cast<std::int64_t>(first) - 1 + exponent;
    if (leading > largestExponent)
        return {std::nullopt, length};
    if (leading < smallestExponent)
        return {Number{}, length};

    const std::size_t most = precision == Precision::All ? mantissa.size() - first
                                                         : static_cast<std::size_t>(keptDigits);
    const std::size_t end = first + std::min(most, mantissa.size() - first);
    const std::size_t wholeSize = mantissa.whole.size();
    std::string kept;
    kept.reserve(end - first);
    if (first < wholeSize)
        kept.append(mantissa.whole.substr(first, std::min(end, wholeSize) - first));
    if (end > wholeSize) {
        const std::size_t from = std::max(first, wholeSize) - wholeSize;
        kept.append(mantissa.fraction.substr(from, end - wholeSize - from));
    }
    // Whether a digit past those kept is not 0, each part looked at once.
    auto nonZeroFrom = [](std::string_view part, std::size_t from) {
        return from < part.size() && zerosEnd(part, from) < part.size();
    };
    const bool droppedAny =
        nonZeroFrom(mantissa.whole, end)
        || nonZeroFrom(mantissa.fraction, end > wholeSize ? end - wholeSize : 0);

    const std::int64_t lastPlace = leading - static_cast<std::int64_t>(kept.size()) + 1;
    // Zeros that end the kept digits (19.99 padded to a thousand places)
    // change nothing of the value: left out, they leave it as short as its
    // other digits, and so every step taken with it. Those of a fraction are
    // left out up to its first place only, so that the number still tells
    // that it was written with one, as a price box asks (3.0元 against 3元).
    // A number short enough to be read plainly keeps them, as plainValue does.
    auto zeros = static_cast<std::int64_t>(kept.size() - (kept.find_last_not_of('0') + 1));
    if (kept.size() <= static_cast<std::size_t>(plainDigits))
        zeros = 0;
    else if (lastPlace < 0)
        zeros = std::min(zeros, -1 - lastPlace);
    Number number{Decimal::fromDigits(std::string_view(kept).substr(
                                          0, kept.size() - static_cast<std::size_t>(zeros)),
                                      lastPlace + zeros, negative),
                  std::nullopt};
    if (droppedAny) {
        const Decimal unit(negative ? -1 : 1, lastPlace);
        number.beyond = number.value + unit;
        if (!exponentWritten && end >= wholeSize) {
            const std::string_view dropped = mantissa.fraction.substr(end - wholeSize);
            number.dropped = typed.sliced(dropped.data() - text.data() + commas,
                                          static_cast<qsizetype>(dropped.size()));
        }
    }
    if (leading == largestExponent) {
        const Decimal magnitude = negative ? -number.value : number.value;
        if (magnitude > largestDouble() || (magnitude == largestDouble() && droppedAny))
            return {std::nullopt, length};
    }
    return {std::move(number), length};
}

// What shops print before a price's digits, longest first so that HK$ is
// not read as a $ after HK.
constexpr std::u16string_view currencies[] = {
    u"MOP$", u"NT$",    u"HK$",    u"US$",    u"HKD",  u"MOP",  u"NTD", u"TWD", u"USD", u"RMB",
    u"CNY",  u"人民币", u"澳门元", u"新台币", u"港币", u"港元", u"$",   u"＄",  u"¥",   u"￥",
};

// Whether the text begins with the mark, in either script and either case.
bool beginsWith(QStringView text, std::u16string_view mark)
{
    if (text.size() < static_cast<qsizetype>(mark.size()))
        return false;
    for (std::size_t i = 0; i < mark.size(); ++i) {
        const QChar c = simplified(text[static_cast<qsizetype>(i)]);
        if (c.toUpper() != QChar(mark[i]).toUpper())
            return false;
    }
    return true;
}

// The power of ten a multiplier right after a number's digits stands for,
// or 0: 万 and w for ten thousand, 千 and k for a thousand (2.5k, 3w), as
// deal posts write large prices. A letter followed by another (3kg) and 千
// of 千克 or 千米 are units, not multipliers.
int multiplierAt(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const QChar next = text.size() > 1 ? simplified(text[1]) : QChar();
    const bool letterAfter = next.isLetter() && next.unicode() < 0x80;
    switch (simplified(text.front()).unicode()) {
    case u'万':
        return 4;
    case u'千':
        return next == u'克' || next == u'米' || next == u'瓦' ? 0 : 3;
    case u'w':
    case u'W':
        return letterAfter ? 0 : 4;
    case u'k':
    case u'K':
        return letterAfter ? 0 : 3;
    default:
        return 0;
    }
}

} // namespace

qsizetype currencyLength(QStringView text)
{
    // Most texts have none: their first character decides at once.
    if (text.isEmpty() || asciiForm(text.front()))
        return 0;
    constexpr std::u16string_view firsts = u"MNHUTRCmnhutrc人澳新港$＄¥￥";
    if (firsts.find(simplified(text.front()).unicode()) == std::u16string_view::npos)
        return 0;
    for (std::u16string_view currency : currencies) {
        if (beginsWith(text, currency))
            return static_cast<qsizetype>(currency.size());
    }
    return 0;
}

// The characters a price label ends with: the 价 of 到手价 and 秒杀价, the 后
// of 券后, the 额 of 金额, the 计 of 合计, the 售 of 仅售, the 至 of 低至 and the
// like. A label is Chinese words that end so.
bool endsPriceLabel(QChar c)
{
    constexpr std::u16string_view finals = u"价后格额计付收售手需约至要惠款量";
    return finals.find(simplified(c).unicode()) != std::u16string_view::npos;
}

qsizetype labelLength(QStringView text)
{
    qsizetype label = 0;
    for (qsizetype i = 0; i < std::min(text.size(), longestLabel); ++i) {
        if (text[i].script() != QChar::Script_Han)
            break;
        if (endsPriceLabel(text[i]))
            label = i + 1;
    }
    if (label == 0)
        return 0;
    if (label < text.size() && (text[label] == u'：' || text[label] == u':'))
        ++label;
    return label;
}

QStringView afterSpace(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.sliced(start);
}

namespace {

// The length of the short plain number (plainValue's) the text begins
// with where nothing after it could go on with the number or multiply it
// (满300减40: the 300), or 0: a text of many numbers, such as the rate
// box's tiers, reads each of them the short way.
qsizetype plainPrefix(QStringView text)
{
    const auto *units = reinterpret_cast<const char16_t *>(text.utf16());
    const auto size = static_cast<std::size_t>(std::min(text.size(), plainDigits + 2));
    std::size_t end = runEnd(units, size, 0, isAsciiDigit);
    if (end == 0)
        return 0;
    if (end < size && units[end] == u'.') {
        const std::size_t fraction = runEnd(units, size, end + 1, isAsciiDigit);
        if (fraction == end + 1)
            return 0;
        end = fraction;
    }
    const auto length = static_cast<qsizetype>(end);
    if (length == text.size() || length > plainDigits + 1 || multiplierAt(text.sliced(length)))
        return 0;
    // A comma ends the number unless digits follow it, which may group
    // thousands (满300减40，满500减80: the 40).
    const char next = asciiForm(text[length]);
    const bool comma =
        next == ',' && (length + 1 == text.size() || digitValue(text[length + 1]) < 0);
    return next == 0 || comma ? length : 0;
}

} // namespace

Reading readNumber(QStringView text, Precision precision)
{
    if (std::optional<Decimal> plain = plainValue(text))
        return {Number{std::move(*plain), std::nullopt}, text.size()};
    if (const qsizetype length = plainPrefix(text)) {
        if (std::optional<Decimal> plain = plainValue(text.first(length)))
            return {Number{std::move(*plain), std::nullopt}, length};
    }
    QStringView rest = afterSpace(text);
    rest = afterSpace(rest.sliced(labelLength(rest)));
    const char sign = rest.isEmpty() ? 0 : asciiForm(rest.front());
    if (sign == '+' || sign == '-')
        rest = rest.sliced(1);
    if (const qsizetype currency = currencyLength(rest))
        rest = afterSpace(rest.sliced(currency));
    std::string number = asciiFold(rest);
    const std::size_t separators = dropThousandsSeparators(number);
    if (!beginsWithNumber(number))
        return {Number{}, 0}; // "-" alone, "--5" or "-abc"
    const auto commas = static_cast<qsizetype>(separators);
    Reading magnitude = readUnsigned(number, precision, sign == '-', rest, commas);
    const qsizetype prefix = text.size() - rest.size() + commas;
    if (const int shift = multiplierAt(rest.sliced(magnitude.length + commas))) {
        magnitude = readUnsigned(number, precision, sign == '-', rest, commas, shift);
        magnitude.length += 1;
    }
    magnitude.length += prefix;
    return magnitude;
}

std::optional<Number> toNumber(QStringView text, Precision precision)
{
    if (std::optional<Decimal> plain = plainValue(text))
        return Number{std::move(*plain), std::nullopt};
    return readNumber(text, precision).number;
}

std::optional<std::strong_ordering> compareFraction(QStringView digits, const Decimal &part,
                                                    const Decimal &whole)
{
    if (part.isNegative() || whole.isNegative() || whole.isZero())
        return std::nullopt;
    if (!(part < whole))
        return std::strong_ordering::less;
    // Both as whole numbers of the finer one's places.
    const std::int64_t places =
        part.isZero() ? whole.exponent() : std::min(part.exponent(), whole.exponent());
    auto wholeAt = [places](const Decimal &value) -> std::optional<std::uint64_t> {
        if (value.isZero())
            return 0;
        const std::int64_t shift = value.exponent() - places;
        if (shift > 19 || boost::multiprecision::msb(value.coefficient()) >= 64)
            return std::nullopt;
        boost::multiprecision::cpp_int scaled = value.coefficient();
        for (std::int64_t i = 0; i < shift; ++i)
            scaled *= 10;
        if (boost::multiprecision::msb(scaled) >= 64)
            return std::nullopt;
        return static_cast<std::uint64_t>(scaled);
    };
    const std::optional<std::uint64_t> numerator = wholeAt(part);
    const std::optional<std::uint64_t> denominator = wholeAt(whole);
    if (!numerator || !denominator)
        return std::nullopt;
    // The remainder stays below the denominator, so that it times 10^18
    // fits in 128 bits and each quotient of it in 64.
    __extension__ using Wide = unsigned __int128;
    constexpr qsizetype chunk = 18;
    constexpr std::uint64_t chunkScale = 1'000'000'000'000'000'000;
    std::uint64_t remainder = *numerator;
    const auto *units = reinterpret_cast<const char16_t *>(digits.utf16());
    for (qsizetype at = 0; at < digits.size(); at += chunk) {
        // The digits are nothing else, so that either width is one
        // subtraction; those past the last are 0.
        const qsizetype end = std::min(at + chunk, digits.size());
        std::uint64_t written = 0;
        for (qsizetype k = at; k < end; ++k) {
            const char16_t u = units[k];
            written = written * 10 + static_cast<std::uint64_t>(u - (u >= u'０' ? u'０' : u'0'));
        }
        for (qsizetype k = end; k < at + chunk; ++k)
            written *= 10;
        const Wide scaled = Wide(remainder) * chunkScale;
        const auto quotient = static_cast<std::uint64_t>(scaled / *denominator);
        remainder = static_cast<std::uint64_t>(scaled % *denominator);
        if (written != quotient)
            return written <=> quotient;
    }
    return remainder == 0 ? std::strong_ordering::equal : std::strong_ordering::less;
}

std::optional<QString> toText(const Decimal &value, Decimal::Halves halves)
{
    const Decimal rounded = value.rounded(15, halves);
    const std::int64_t leading = rounded.leadingExponent();
    if (rounded.isZero() || leading < smallestExponent)
        return QStringLiteral("0");
    if (leading >= largestExponent) {
        const Decimal magnitude = rounded.isNegative() ? -rounded : rounded;
        if (magnitude > largestDouble())
            return std::nullopt;
    }
    const std::string text = rounded.toString();
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace numbers
