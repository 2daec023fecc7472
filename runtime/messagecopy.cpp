// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messagecopy.h"

#include "runtime/messagedialog.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// The prompt keeps the CR LF line breaks the program wrote, and each button
// text is followed by three spaces, as a Windows program's box copies it.
QString copyText(const MessageDialog &box)
{
    const QString rule = QStringLiteral("---------------------------\n");
    QString buttonTexts;
    const QList<QAbstractButton *> all = box.buttons();
    for (const QAbstractButton *button : all)
        buttonTexts += button->text() + QStringLiteral("   ");
    return rule + box.windowTitle() + u'\n' + rule + box.prompt() + u'\n' + rule + buttonTexts
           + u'\n' + rule;
}

// Sees the keys the box's buttons leave to the box, before QMessageBox,
// whose own copy on Windows is of the prompt as shown.
class CopyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress
            || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
            return false;
        QGuiApplication::clipboard()->setText(copyText(*static_cast<MessageDialog *>(watched)));
        return true;
    }
};

} // namespace

void copyOnCtrlC(MessageDialog *box)
{
    box->installEventFilter(new CopyFilter(box));
}
