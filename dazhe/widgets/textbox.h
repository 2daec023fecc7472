// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// One of the window's text boxes: a line edit that keeps whatever is typed
// or pasted into it whole, and tells a screen reader what TextBoxAccessible
// tells.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);
};
