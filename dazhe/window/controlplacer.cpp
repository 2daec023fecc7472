// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controlplacer.h"

#include "form/fit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionFrame>

#include <cmath>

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
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        option.rect = QRect(0, 0, 100, 100);
        const QRect contents =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        // A line edit keeps one more pixel clear above and below its text.
        const int chrome = option.rect.height() - contents.height() + 2;
        return {box, form::Control::Fixed, QSize(0, inkHeight(metrics, boxSample) + chrome), {}};
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        const int frame =
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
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

double ControlPlacer::place()
{
    std::vector<form::Control> measured;
    measured.reserve(m_controls.size());
    for (const auto &[widget, box] : m_controls)
        measured.push_back(measure(widget, box));
    const double scale = form::fittingScale(measured);
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        m_controls[i].first->setGeometry(form::place(measured[i], scale));
    return scale;
}
