// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controlplacer.h"

#include "form/fit.h"
#include "window/prefit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <type_traits>

namespace {

// The height a single line of text needs so that none of its ink is cut
// where a box or button draws it: such a control centres the font's line
// (ascent and descent) in its room, and the ink sits a little lower than
// that line's middle.
int inkHeight(const QFontMetrics &metrics, const QString &text)
{
    const QRect ink = metrics.tightBoundingRect(text);
    const double middle = -(metrics.ascent() - metrics.descent()) / 2.0;
    const double half = std::max(middle - ink.top(), ink.bottom() + 1 - middle);
    return int(std::ceil(2 * half));
}

// What a box holds: numbers and the rate's "折".
const QString boxSample = QStringLiteral("0123456789.-+E折");

// The room a line edit's frame and margins take from its height.
int lineEditChrome(QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.rect = QRect(0, 0, 100, 100);
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // A line edit keeps one more pixel clear above and below its text.
    return option.rect.height() - contents.height() + 2;
}

int buttonFrame(QPushButton *button)
{
    return button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

// The text whose width a control's place depends on: a box's own height
// comes from the ink of the characters it may hold, its width from the form.
QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    return {};
}

template<typename T>
concept Number = std::is_arithmetic_v<T>;

// The key's bytes: each number's bytes as the machine holds them, and a
// text or a name after its length. The build writes the key on the machine
// that compares it, so no byte order need be fixed, and appending the bytes
// directly costs a small part of what a QDataStream's device does.
class KeyWriter
{
public:
    KeyWriter &operator<<(Number auto number)
    {
        m_bytes.append(reinterpret_cast<const char *>(&number), sizeof number);
        return *this;
    }
    KeyWriter &operator<<(QStringView text)
    {
        *this << text.size();
        m_bytes.append(reinterpret_cast<const char *>(text.data()),
                       std::size_t(text.size()) * sizeof(QChar));
        return *this;
    }
    KeyWriter &operator<<(QByteArrayView bytes)
    {
        *this << bytes.size();
        m_bytes.append(bytes.data(), std::size_t(bytes.size()));
        return *this;
    }
    QByteArray bytes() const { return QByteArray(m_bytes.data(), qsizetype(m_bytes.size())); }

private:
    std::string m_bytes;
};

// The font as it resolves: its first face's file, by its name and header,
// which holds the file's revision and checksum, its line metrics, and the
// advance of each character, from whichever face draws it. Its glyphs' ink
// is left out: reading a glyph's outline costs more than the fit, and where
// the file and the advances are the same the ink moves by a pixel at most,
// less than the room the boxes leave at the size the build fits.
void writeFont(KeyWriter &out, const QFont &font, QWidget *widget,
               const std::set<char16_t> &characters)
{
    const QRawFont face = QRawFont::fromFont(font);
    out << font.key() << face.familyName() << face.styleName() << face.pixelSize()
        << face.fontTable("head");
    const QFontMetricsF metrics(font, widget);
    out << metrics.ascent() << metrics.descent() << metrics.leading() << metrics.height()
        << metrics.lineSpacing();
    for (char16_t c : characters)
        out << metrics.horizontalAdvance(QChar(c));
}

form::Control measure(QWidget *widget, form::Twips box)
{
    widget->ensurePolished();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->wordWrap())
            return {box, form::Control::Wrapping, QSize(label->minimumSizeHint().width(), 0),
                    [label](int width) { return label->heightForWidth(width); }};
        return {box, form::Control::Label, label->sizeHint(), {}};
    }
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return {box,
                form::Control::Fixed,
                QSize(0, inkHeight(metrics, boxSample) + lineEditChrome(edit)),
                {}};
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        const int frame = buttonFrame(button);
        return {box,
                form::Control::Fixed,
                QSize(metrics.horizontalAdvance(button->text()) + 4 * frame,
                      inkHeight(metrics, button->text()) + 2 * frame),
                {}};
    }
    return {box, form::Control::Fixed, QSize(), {}};
}

} // namespace

void ControlPlacer::add(QWidget *control, form::Twips box)
{
    m_controls.emplace_back(control, box);
}

ControlPlacer::Placed ControlPlacer::place(const Prefit *prefit)
{
    if (prefit && prefit->places.size() == m_controls.size() && key() == prefit->key) {
        for (std::size_t i = 0; i < m_controls.size(); ++i)
            m_controls[i].first->setGeometry(prefit->places[i]);
        return {prefit->scale, true};
    }
    std::vector<form::Control> measured;
    measured.reserve(m_controls.size());
    for (const auto &[widget, box] : m_controls)
        measured.push_back(measure(widget, box));
    const double scale = form::fittingScale(measured);
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        m_controls[i].first->setGeometry(form::place(measured[i], scale));
    return {scale, false};
}

QByteArray ControlPlacer::key() const
{
    KeyWriter out;
    out << QByteArrayView(qVersion());
    std::vector<QFont> fonts;
    std::set<char16_t> characters;
    for (const auto &[widget, box] : m_controls) {
        widget->ensurePolished();
        const QFont font = widget->font();
        auto known = std::find(fonts.begin(), fonts.end(), font);
        if (known == fonts.end())
            known = fonts.insert(fonts.end(), font);
        const QString text = textOf(widget);
        out << QByteArrayView(widget->metaObject()->className()) << box.left << box.top << box.width
            << box.height << text << qint64(known - fonts.begin()) << widget->style()->name()
            << widget->devicePixelRatioF();
        if (auto *label = qobject_cast<QLabel *>(widget))
            out << label->wordWrap() << int(label->alignment()) << label->margin()
                << label->indent() << label->contentsMargins().left()
                << label->contentsMargins().top() << label->contentsMargins().right()
                << label->contentsMargins().bottom();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            out << lineEditChrome(edit);
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            out << buttonFrame(button);
        for (QChar c : text)
            characters.insert(c.unicode());
    }
    for (const QFont &font : fonts)
        writeFont(out, font, m_client, characters);
    return out.bytes();
}

std::vector<QRect> ControlPlacer::places() const
{
    std::vector<QRect> out;
    out.reserve(m_controls.size());
    for (const auto &[widget, box] : m_controls)
        out.push_back(widget->geometry());
    return out;
}
