// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messagedialog.h"

#include "runtime/messagecopy.h"
#include "runtime/messagedialogaccessible.h"
#include "runtime/wholewords.h"

#include <QLabel>
#include <QLayout>

MessageDialog::MessageDialog(QWidget *parent) : QMessageBox(parent)
{
    MessageDialogAccessible::install();
    copyOnCtrlC(this);
}

void MessageDialog::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    setTextFormat(Qt::PlainText);
    setText(promptShown());
}

QString MessageDialog::promptShown() const
{
    return QString(m_prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void MessageDialog::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    keepWordsWhole();
}

// Where the prompt is wider than the box may grow, Qt wraps it by the line
// breaking rules, which break inside a Chinese word (计算已停 / 止。). Once
// Qt has sized the box, the prompt is broken by hand between whole words to
// the width its label was given, and so needs no wrapping of Qt's.
void MessageDialog::keepWordsWhole()
{
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label || !label->wordWrap())
        return;
    if (layout())
        layout()->activate();
    const int width = label->contentsRect().width() - 2 * label->margin();
    const QFontMetrics metrics = label->fontMetrics();
    QStringList lines = promptShown().split(u'\n');
    for (QString &line : lines) {
        line = wholewords::wrap(line, width, [&metrics](QStringView piece) {
            return metrics.horizontalAdvance(piece.toString());
        });
    }
    setText(lines.join(u'\n'));
}
