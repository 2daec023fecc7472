// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/pricetext.h"

#include "numbers/traditional.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace numbers {

namespace {

constexpr auto npos = std::u16string_view::npos;

bool isOneOf(QChar c, std::u16string_view set)
{
    return set.find(simplified(c).unicode()) != npos;
}

bool isHan(QChar c)
{
    return c.unicode() >= 0x2e80 && c.script() == QChar::Script_Han;
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// What makes a text a rule or a rate rather than a price: the words of
// 满300减40, 8折, 第二件半价, 买一送一, 20元券, 每件, 省20, 直降 and a percentage.
bool isRuleMark(QChar c)
{
    return isOneOf(c, u"满减折送赠券返免第买每件省降抵打半%％‰");
}

// Whether the English word starting at the place is one of a deal rather
// than a price, as Hong Kong and Macau shops write them ($30 off, buy 2 get
// 1 free).
bool isShopWord(QStringView word)
{
    constexpr std::u16string_view words[] = {u"off", u"free", u"buy", u"get", u"save"};
    for (std::u16string_view shopWord : words) {
        if (word.compare(QStringView(shopWord.data(), qsizetype(shopWord.size())),
                         Qt::CaseInsensitive)
            == 0)
            return true;
    }
    return false;
}

// The units a quantity is counted in.
bool isCountUnit(QChar c)
{
    return isOneOf(c, u"件个只瓶盒包袋箱支条双套份张本台部杯罐听斤克片粒枚块对副把组提桶卷根颗");
}

// The value of a Chinese digit, or -1; 零 is 0.
int chineseDigit(QChar c)
{
    constexpr std::u16string_view digits = u"零一二三四五六七八九";
    const char16_t u = simplified(c).unicode();
    if (u == u'两')
        return 2;
    if (u == u'〇')
        return 0;
    const auto at = digits.find(u);
    return at == npos ? -1 : static_cast<int>(at);
}

// The power of ten of a Chinese unit of counting, or 0.
int chinesePower(QChar c)
{
    switch (simplified(c).unicode()) {
    case u'十':
        return 1;
    case u'百':
        return 2;
    case u'千':
        return 3;
    case u'万':
        return 4;
    default:
        return 0;
    }
}

bool isChineseNumeral(QChar c)
{
    return chineseDigit(c) >= 0 || chinesePower(c) > 0;
}

long long tenTo(int power)
{
    long long value = 1;
    for (int i = 0; i < power; ++i)
        value *= 10;
    return value;
}

enum class Label { None, Other, Final, Original };

// What a price label says of its price, from its words.
Label labelKind(QStringView label)
{
    const QString words = simplified(label);
    constexpr std::u16string_view original[] = {u"原价",   u"划线",   u"日常价", u"专柜价",
                                                u"吊牌价", u"市场价", u"参考价", u"定价",
                                                u"门市价", u"零售价", u"指导价"};
    constexpr std::u16string_view finals[] = {
        u"到手",   u"券后", u"活动价", u"折后",   u"秒杀价", u"特价",   u"现价",   u"优惠价",
        u"促销价", u"实付", u"应付",   u"团购价", u"拼团价", u"抢购价", u"补贴价", u"限时价"};
    auto holds = [&words](std::u16string_view word) {
        return words.contains(QStringView(word.data(), qsizetype(word.size())));
    };
    for (std::u16string_view word : original) {
        if (holds(word))
            return Label::Original;
    }
    for (std::u16string_view word : finals) {
        if (holds(word))
            return Label::Final;
    }
    return Label::Other;
}

enum class Mode { UnitPrice, Amount, Quantity };

// A number in the text and what marks it as a price.
struct Mention
{
    qsizetype start = 0;
    qsizetype end = 0;
    Label label = Label::None;
    bool currency = false;
    bool adjacent = false; // only white space since the mention before
    std::optional<Number> number;

    bool marked() const { return label != Label::None || currency; }
};

// A number scaled and shifted, its bound beyond and so its dropped digits
// with it.
std::optional<Number> scaled(const std::optional<Number> &number, const Decimal &factor,
                             const Decimal &plus = {})
{
    if (!number)
        return std::nullopt;
    Number result{number->value * factor + plus, std::nullopt, number->dropped};
    if (number->beyond)
        result.beyond = *number->beyond * factor + plus;
    return result;
}

// A number the reading made (a product), within a double's range as every
// number a box reads is: nothing beyond it, zero below 1E-324.
std::optional<Number> withinRange(Number number)
{
    const std::optional<QString> text = toText(number.value);
    if (!text)
        return std::nullopt;
    if (*text == u'0')
        return Number{};
    return number;
}

// The reading of a plain number's value, set member by member: made in
// one go, the reading would first be cleared whole.
BoxReading plainReading(Decimal &&plain)
{
    BoxReading reading;
    reading.number->value = std::move(plain);
    reading.found = true;
    return reading;
}

// Reads a box from left to right. Each place is tried once, for a few
// characters at most, and a number is read only where it is taken, so a
// text is read in linear time.
class Reader
{
public:
    Reader(QStringView text, Mode mode, Precision precision)
        : m_text(text), m_mode(mode), m_precision(precision)
    {}

    BoxReading read();

private:
    QChar at(qsizetype i) const { return i < m_text.size() ? simplified(m_text[i]) : QChar(); }
    qsizetype skipSpace(qsizetype i) const
    {
        while (i < m_text.size() && m_text[i].isSpace())
            ++i;
        return i;
    }
    bool digitAt(qsizetype i) const
    {
        if (i < m_text.size() && digitValue(m_text[i]) >= 0)
            return true;
        const QChar c = at(i);
        return (c == u'.' || c == u'．') && i + 1 < m_text.size() && digitValue(m_text[i + 1]) >= 0;
    }
    bool endsNumeral(qsizetype i) const;
    bool isShopWordAt(qsizetype i) const;
    qsizetype labelAt(qsizetype i);
    std::optional<Mention> mentionAt(qsizetype i, bool first, bool afterHan);
    qsizetype units(qsizetype end, std::optional<Number> &number) const;
    bool tail(Mention &mention);
    void refuse(qsizetype from, qsizetype to);
    void refuseWord(qsizetype at);
    BoxReading choose(std::vector<Mention> &mentions);

    QStringView m_text;
    Mode m_mode;
    Precision m_precision;
    QString m_unread;
    // The run of Chinese characters labelAt last looked into, and the last
    // character that ends a label up to where it has looked.
    qsizetype m_runEnd = 0;
    qsizetype m_looked = 0;
    qsizetype m_lastFinal = -1;
};

// labelLength at a Chinese character, for every place of a run of them
// in turn: each character is looked at once, however many labels it may end.
qsizetype Reader::labelAt(qsizetype i)
{
    if (i >= m_runEnd) {
        m_runEnd = i;
        while (m_runEnd < m_text.size() && isHan(m_text[m_runEnd]))
            ++m_runEnd;
        m_looked = i;
        m_lastFinal = -1;
    }
    const qsizetype end = std::min(i + longestLabel, m_runEnd);
    for (; m_looked < end; ++m_looked) {
        if (endsPriceLabel(m_text[m_looked]))
            m_lastFinal = m_looked;
    }
    if (m_lastFinal < i)
        return 0;
    qsizetype label = m_lastFinal + 1 - i;
    if (m_lastFinal + 1 < m_text.size()
        && (m_text[m_lastFinal + 1] == u'：' || m_text[m_lastFinal + 1] == u':'))
        ++label;
    return label;
}

// Whether a Chinese numeral ending at the place stands for a number: at the
// end of the text, or before a unit of money or, in a quantity, of count.
bool Reader::endsNumeral(qsizetype i) const
{
    i = skipSpace(i);
    if (i == m_text.size())
        return true;
    const QChar c = at(i);
    return isOneOf(c, u"元块圆毛角钱") || currencyLength(m_text.sliced(i)) > 0
           || (m_mode == Mode::Quantity && isCountUnit(c));
}

// Whether an English shop word starts at the place: only the first letter
// of a word is looked at, and a word longer than any is not read whole.
bool Reader::isShopWordAt(qsizetype i) const
{
    if (i > 0 && isAsciiLetter(m_text[i - 1]))
        return false;
    qsizetype end = i;
    while (end < m_text.size() && end - i <= 4 && isAsciiLetter(m_text[end]))
        ++end;
    return (end == m_text.size() || !isAsciiLetter(m_text[end]))
           && isShopWord(m_text.sliced(i, end - i));
}

// The number that stands at the place, with the label and currency before
// it; nothing where none does. The first place of a text reads as every box
// reads a number; later, a number is a price after a label or a currency,
// or after Chinese words (秒杀59.9), never after Latin ones (Mate 60).
std::optional<Mention> Reader::mentionAt(qsizetype i, bool first, bool afterHan)
{
    Mention mention;
    mention.start = i;
    qsizetype p = i;
    qsizetype labelEnd = i;
    auto found = [&](qsizetype end, std::optional<Number> number) {
        if (labelEnd > i)
            mention.label = labelKind(m_text.sliced(i, labelEnd - i));
        mention.end = end;
        mention.number = std::move(number);
        return mention;
    };
    if (isHan(m_text[i])) {
        if (const qsizetype label = labelAt(i)) {
            // Other until a number follows: the words are looked at then.
            mention.label = Label::Other;
            labelEnd = i + label;
            p = skipSpace(labelEnd);
        }
    }
    qsizetype q = p;
    if ((first || mention.label != Label::None) && q < m_text.size()
        && isOneOf(m_text[q], u"+-＋－−"))
        ++q;
    if (const qsizetype currency = currencyLength(m_text.sliced(q));
        currency > 0 && !(q > 0 && isAsciiLetter(m_text[q - 1]) && isAsciiLetter(m_text[q]))) {
        mention.currency = true;
        q = skipSpace(q + currency);
    }
    if (m_mode == Mode::Quantity && first && !mention.marked() && isOneOf(m_text[i], u"×xX*＊✕")) {
        const qsizetype after = skipSpace(i + 1);
        if (digitAt(after) || (after < m_text.size() && isChineseNumeral(m_text[after]))) {
            p = q = after;
            mention.label = Label::Other;
            labelEnd = i;
        }
    }
    const bool placed = first || mention.marked() || afterHan;
    if (placed && digitAt(q)) {
        const Reading reading = readNumber(m_text.sliced(p), m_precision);
        if (reading.length > 0)
            return found(p + reading.length, reading.number);
    }
    if (q < m_text.size() && isChineseNumeral(m_text[q])
        && (q == 0 || !(isChineseNumeral(m_text[q - 1]) || digitValue(m_text[q - 1]) >= 0)
            || mention.marked())) {
        const ChineseNumeral numeral = readChineseNumeral(m_text.sliced(q));
        if (numeral.length > 0 && (mention.marked() || endsNumeral(q + numeral.length)))
            return found(q + numeral.length, Number{Decimal(numeral.value), std::nullopt});
    }
    return std::nullopt;
}

// The units of money after a number (元, 块钱, 2毛, and the spoken 3块5 and
// 3块5毛2), which scale the number; returns where they end.
qsizetype Reader::units(qsizetype end, std::optional<Number> &number) const
{
    qsizetype i = skipSpace(end);
    auto digitHere = [this](qsizetype at) {
        if (at >= m_text.size())
            return -1;
        const int d = digitValue(m_text[at]);
        const int value = d >= 0 ? d : chineseDigit(m_text[at]);
        const bool more = at + 1 < m_text.size()
                          && (digitValue(m_text[at + 1]) >= 0 || isChineseNumeral(m_text[at + 1]));
        return more ? -1 : value;
    };
    // A digit of the next unit down and its unit: 5毛, 2分.
    auto spoken = [&](std::u16string_view unit, bool unitRequired, int place) {
        const int d = digitHere(i);
        if (d < 0)
            return;
        const bool named = isOneOf(at(i + 1), unit);
        if (!named && unitRequired)
            return;
        number = scaled(number, Decimal(1), Decimal(d, -place));
        i += named ? 2 : 1;
    };
    const bool whole =
        number && !number->beyond && !number->value.isNegative() && number->value.exponent() >= 0;
    const QChar c = at(i);
    if (isOneOf(c, u"元块圆")) {
        ++i;
        if (at(i) == u'钱')
            ++i;
        if (whole) {
            const qsizetype before = i;
            spoken(u"毛角", c != u'块', 1);
            if (i != before && isOneOf(at(i - 1), u"毛角"))
                spoken(u"分", true, 2);
        }
        return i;
    }
    if (isOneOf(c, u"毛角")) {
        number = scaled(number, Decimal(1, -1));
        ++i;
        if (whole)
            spoken(u"分", false, 2);
        if (at(i) == u'钱')
            ++i;
        return i;
    }
    return end;
}

void Reader::refuse(qsizetype from, qsizetype to)
{
    m_unread = quoted(m_text.sliced(from, to - from));
}

// Refuses the word a place stands in, between white space.
void Reader::refuseWord(qsizetype at)
{
    qsizetype from = at;
    while (from > 0 && !m_text[from - 1].isSpace())
        --from;
    qsizetype to = at;
    while (to < m_text.size() && !m_text[to].isSpace())
        ++to;
    refuse(from, to);
}

// What follows a number: its units, a count (×2), a range; false where the
// text is refused.
bool Reader::tail(Mention &mention)
{
    mention.end = units(mention.end, mention.number);
    qsizetype i = skipSpace(mention.end);
    if (m_mode == Mode::Quantity && i < m_text.size() && isCountUnit(m_text[i])) {
        mention.end = i + 1;
        i = skipSpace(mention.end);
    }
    // A price per item is a unit price; per anything else (¥199/月, ¥59/件
    // in an amount) it is not the amount a box asks for.
    if (isOneOf(at(i), u"/／") && i + 1 < m_text.size() && isHan(m_text[i + 1])) {
        if (m_mode != Mode::UnitPrice || !isCountUnit(at(i + 1))) {
            refuseWord(i);
            return false;
        }
        mention.end = i + 2;
        i = skipSpace(mention.end);
    }
    if (i < m_text.size() && isOneOf(m_text[i], u"-~～—–至到")) {
        const qsizetype after = skipSpace(i + 1);
        const qsizetype number = after + currencyLength(m_text.sliced(after));
        const qsizetype digits = skipSpace(number);
        if (digitAt(digits) || (digits < m_text.size() && chineseDigit(m_text[digits]) > 0)) {
            const Reading second = readNumber(m_text.sliced(after), m_precision);
            refuse(mention.start, std::max(after + second.length, digits + 1));
            return false;
        }
    }
    if (i < m_text.size() && isOneOf(m_text[i], u"×xX*＊✕")) {
        const qsizetype after = skipSpace(i + 1);
        const Reading count = readNumber(m_text.sliced(after), m_precision);
        if (count.length > 0) {
            if (m_mode != Mode::Amount) {
                refuse(i, after + count.length);
                return false;
            }
            mention.end = after + count.length;
            if (isCountUnit(at(skipSpace(mention.end))))
                mention.end = skipSpace(mention.end) + 1;
            if (!mention.number || !count.number) {
                mention.number.reset();
            } else {
                const Number &a = *mention.number;
                const Number &b = *count.number;
                Number product{a.value * b.value, std::nullopt};
                if ((a.beyond || b.beyond) && !a.value.isZero() && !b.value.isZero())
                    product.beyond = a.beyond.value_or(a.value) * b.beyond.value_or(b.value);
                mention.number = withinRange(std::move(product));
            }
            // One count is understood, not a product of several.
            const qsizetype next = skipSpace(mention.end);
            if (next < m_text.size() && isOneOf(m_text[next], u"×xX*＊✕")
                && readNumber(m_text.sliced(skipSpace(next + 1)), m_precision).length > 0) {
                refuseWord(next);
                return false;
            }
        }
    }
    return true;
}

// Of the prices a text holds, the one it means, or a refusal.
BoxReading Reader::choose(std::vector<Mention> &mentions)
{
    BoxReading reading;
    if (mentions.empty())
        return reading;
    std::vector<const Mention *> kept;
    for (const Mention &mention : mentions) {
        if (mention.label != Label::Final)
            continue;
        if (!kept.empty()) {
            refuseWord(mention.start);
            reading.unread = m_unread;
            return reading;
        }
        kept.push_back(&mention);
    }
    if (kept.empty()) {
        // A number in a title before the first price with a currency is the
        // title's.
        std::size_t from = 0;
        while (from < mentions.size() && !mentions[from].currency)
            ++from;
        if (from == mentions.size())
            from = 0;
        for (std::size_t i = from; i < mentions.size(); ++i) {
            const Mention &mention = mentions[i];
            // A struck-through price copied right after the price: higher,
            // with a currency and no label of its own.
            const Mention *before = kept.empty() ? nullptr : kept.back();
            if (before && mention.adjacent && mention.currency && mention.label == Label::None
                && before->marked() && before->number && mention.number
                && mention.number->value > before->number->beyond.value_or(before->number->value))
                continue;
            kept.push_back(&mention);
        }
        // The price labelled original gives way to any other.
        if (std::any_of(kept.begin(), kept.end(),
                        [](const Mention *m) { return m->label != Label::Original; }))
            std::erase_if(kept, [](const Mention *m) { return m->label == Label::Original; });
        if (kept.size() > 1) {
            refuseWord(kept[1]->start);
            reading.unread = m_unread;
            return reading;
        }
    }
    reading.number = kept.front()->number;
    reading.found = true;
    return reading;
}

BoxReading Reader::read()
{
    std::vector<Mention> mentions;
    const qsizetype first = skipSpace(0);
    qsizetype lastEnd = first;
    bool afterHan = false;
    for (qsizetype i = first; i < m_text.size();) {
        const QChar c = m_text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (std::optional<Mention> mention = mentionAt(i, i == first, afterHan)) {
            mention->adjacent = skipSpace(lastEnd) == mention->start && !mentions.empty();
            if (!tail(*mention))
                return {Number{}, false, m_unread};
            i = lastEnd = mention->end;
            // Digits right after a unit (3块50) are another number.
            afterHan = isHan(m_text[i - 1]);
            mentions.push_back(std::move(*mention));
            continue;
        }
        if (isRuleMark(c) || (isAsciiLetter(c) && isShopWordAt(i))) {
            refuseWord(i);
            return {Number{}, false, m_unread};
        }
        afterHan = isHan(c);
        ++i;
        // Digits that are no price (Mate 60, 1,5) are passed over whole.
        if (digitValue(c) >= 0) {
            while (i < m_text.size()
                   && (digitValue(m_text[i]) >= 0 || isOneOf(m_text[i], u".,．，。")))
                ++i;
        }
    }
    return choose(mentions);
}

} // namespace

ChineseNumeral readChineseNumeral(QStringView text)
{
    long long total = 0;
    long long section = 0;
    int digit = -1;
    int sectionPower = 4; // each unit of a section below the one before
    int lastPower = 0;
    bool tenThousand = false;
    bool afterUnit = false; // the pending digit came right after a unit
    bool previousUnit = false;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const int d = chineseDigit(text[i]);
        if (d >= 0) {
            if (digit >= 0)
                break; // 一二 is not a number
            if (d > 0) {
                digit = d;
                afterUnit = previousUnit;
            }
            previousUnit = false;
            continue;
        }
        const int power = chinesePower(text[i]);
        if (power == 4 && !tenThousand) {
            const long long before = section + std::max(digit, 0);
            total = (before == 0 ? 1 : before) * 10000;
            section = 0;
            sectionPower = 4;
            tenThousand = true;
        } else if (power > 0 && power < sectionPower) {
            section += (digit >= 0 ? digit : 1) * tenTo(power);
            sectionPower = power;
        } else {
            break;
        }
        digit = -1;
        lastPower = power;
        previousUnit = true;
    }
    // 一千二 leaves out the 百 of its last digit.
    if (digit >= 0)
        section += afterUnit && lastPower >= 2 ? digit * tenTo(lastPower - 1) : digit;
    return {total + section, i, tenThousand || lastPower > 0};
}

BoxReading readPrice(QStringView text, PriceBox box, Precision precision)
{
    if (std::optional<Decimal> plain = plainValue(text))
        return plainReading(std::move(*plain));
    return Reader(text, box == PriceBox::UnitPrice ? Mode::UnitPrice : Mode::Amount, precision)
        .read();
}

BoxReading readQuantity(QStringView text, Precision precision)
{
    if (std::optional<Decimal> plain = plainValue(text))
        return plainReading(std::move(*plain));
    return Reader(text, Mode::Quantity, precision).read();
}

QString quoted(QStringView text)
{
    constexpr qsizetype most = 16;
    text = text.trimmed();
    if (text.size() <= most)
        return text.toString();
    return text.first(most).toString() + u'…';
}

} // namespace numbers
