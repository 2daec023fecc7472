// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class FocusChangeGuard;
class QLineEdit;
class TextBox;

// What assistive technology is told about a text box: what Qt tells of a
// line edit, except that the text is one run of attributes from its start
// to its end. Qt's own interface gives runs of length zero, and screen
// readers that build the text they speak from the runs (Orca among them)
// then read a box's value cut short or not at all: Qt's
// QAccessibleLineEdit::attributes (qtbase, src/widgets/accessible/
// simplewidgets.cpp) sets both ends of the run to the offset asked, from
// Qt 5.0 to at least the 6.4.2 this is built with; no upstream report of it
// was found; tst_accessibility notices when Qt mends it. Nor does Qt's
// tell what the box does to its selection as the keyboard leaves or enters
// it. Qt's interface is private, so the box's is all the program's own, and
// its one run stays right on a Qt that mends its own.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(TextBox *box);

    // Makes every TextBox use this interface; safe to call again.
    static void install();

    // Not while the keyboard focus leaves or enters the box, so that nothing
    // is told of it then.
    bool isValid() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *box() const;
    QPointer<FocusChangeGuard> m_focusChange;
    // Whether the text may be told; a box that hides what is typed keeps it.
    bool tellsText() const;
    // A part of the text around offset, -2 meaning the cursor's, where told.
    template<typename Part>
    QString toldPart(int offset, int *startOffset, int *endOffset, Part part) const;
    // About where the character at offset starts, in box coordinates.
    qreal leftEdge(int offset) const;
};
