// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/textboxaccessible.h"

#include "widgets/textbox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QValidator>
#include <QtMath>

namespace {

// The program's own boxes alone: any other line edit, such as those of Qt's
// dialogs, keeps Qt's interface.
QAccessibleInterface *textBoxFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(TextBox::staticMetaObject.className()))
        if (auto *box = qobject_cast<TextBox *>(object))
            return new TextBoxAccessible(box);
    return nullptr;
}

// The offset the text interface means by -2: the cursor's.
constexpr int cursorOffset = -2;

} // namespace

// A line edit drops its selection as the keyboard focus leaves it and
// selects its whole text as Tab enters it, while the focus is already on its
// way: Qt tells both before it tells the focus change, and a screen reader
// then speaks "deselected" of the box left and the value of the box entered
// before it hears of the focus, and the value again after. What a box tells
// once it has the focus is its whole state, selection included, so nothing
// is told while the focus moves in or out.
class FocusChangeGuard : public QObject
{
public:
    explicit FocusChangeGuard(QLineEdit *box) : QObject(box) { box->installEventFilter(this); }

    bool changing() const { return m_changing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_changing || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
            return false;
        m_changing = true;
        // The box's own handling, within the guard; QObject::event is public.
        static_cast<QObject *>(watched)->event(event);
        m_changing = false;
        return true;
    }

private:
    bool m_changing = false;
};

TextBoxAccessible::TextBoxAccessible(TextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    // Qt makes one interface for a widget and keeps it while the widget lives.
    m_focusChange = new FocusChangeGuard(box);
    // As with Qt's own: what the box drives through these is told as
    // controlled by it.
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

void TextBoxAccessible::install()
{
    static const bool installed = (QAccessible::installFactory(textBoxFactory), true);
    Q_UNUSED(installed);
}

QLineEdit *TextBoxAccessible::box() const
{
    return static_cast<QLineEdit *>(widget());
}

bool TextBoxAccessible::tellsText() const
{
    return box()->echoMode() == QLineEdit::Normal;
}

bool TextBoxAccessible::isValid() const
{
    return QAccessibleWidget::isValid() && !(m_focusChange && m_focusChange->changing());
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.passwordEdit = !tellsText();
    state.selectableText = true;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Value) {
        if (tellsText())
            text = box()->text();
        else if (box()->echoMode() != QLineEdit::NoEcho)
            text = QString(box()->text().size(), u'*');
    }
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = box()->placeholderText();
    return text;
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString value = text;
    int position = 0;
    if (const QValidator *validator = box()->validator();
        validator && validator->validate(value, position) != QValidator::Acceptable)
        return;
    box()->setText(value);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + box()->selectionLength();
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset || !tellsText())
        return QString();
    return box()->text().mid(startOffset, endOffset - startOffset);
}

template<typename Part>
QString TextBoxAccessible::toldPart(int offset, int *startOffset, int *endOffset, Part part) const
{
    if (!tellsText()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return part(offset == cursorOffset ? cursorPosition() : offset);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return toldPart(offset, startOffset, endOffset, [&](int at) {
        return QAccessibleTextInterface::textBeforeOffset(at, boundaryType, startOffset, endOffset);
    });
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    return toldPart(offset, startOffset, endOffset, [&](int at) {
        return QAccessibleTextInterface::textAfterOffset(at, boundaryType, startOffset, endOffset);
    });
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    return toldPart(offset, startOffset, endOffset, [&](int at) {
        return QAccessibleTextInterface::textAtOffset(at, boundaryType, startOffset, endOffset);
    });
}

int TextBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

// Approximates where the box draws the character's left edge (what Qt's own
// interface takes from the line edit's private cursorToX), scrolling and
// margins included. The box tells only which position lies nearest a
// point: that answer moves past a character at its middle, found by halving
// to within a pixel, and the edge is taken as half the character's width
// before. That width is the character's alone, so the edge is off by up to
// half a pixel, and by half of what kerning or shaping with its neighbours
// changes of its width (nothing, for the digits a box holds).
qreal TextBoxAccessible::leftEdge(int offset) const
{
    const QFontMetricsF metrics(box()->font());
    const QString shown = box()->displayText();
    const int reach = qCeil(metrics.horizontalAdvance(shown)) + box()->width();
    const int y = box()->height() / 2;
    int low = -reach;
    int high = reach;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (box()->cursorPositionAt(QPoint(middle, y)) > offset)
            high = middle;
        else
            low = middle + 1;
    }
    // The middle lies within the pixel before the first past it.
    return low - 0.5 - metrics.horizontalAdvance(shown.mid(offset, 1)) / 2;
}

// Approximates the character's box as drawn: from its left edge (see
// leftEdge), as wide as the character alone and as tall as the font's line,
// centred in the box's height as a line edit centres its text; the box
// rounds to whole pixels. Uneven frames or text margins move the drawn line
// from the centre by half their difference.
QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString shown = box()->displayText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QFontMetricsF metrics(box()->font());
    const QRectF rect(leftEdge(offset), (box()->height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    return rect.toRect().translated(box()->mapToGlobal(QPoint(0, 0)));
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// A box has one look for all its text, so all of it is one run, where Qt's
// own line edit gives a run of length zero (see the header).
QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    box()->setText(box()->text().insert(offset, text));
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
