// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

// A message box that copies itself to the clipboard on Ctrl+C as plain
// text, as desktop users know it from Windows' message boxes, that a
// screen reader hears as a dialog unless it warns, and whose lines break
// between whole words, as the window's labels do.
class MessageDialog : public QMessageBox
{
    Q_OBJECT

public:
    explicit MessageDialog(QWidget *parent = nullptr);

    // The prompt as the program gave it, CR LF line breaks and all; the box
    // shows it with plain line breaks.
    void setPrompt(const QString &prompt);
    QString prompt() const { return m_prompt; }
    // The prompt with plain line breaks, without those added to keep words
    // whole: what a screen reader is told.
    QString promptShown() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void keepWordsWhole();

    QString m_prompt;
};
