// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/textbox.h"

#include "widgets/textboxaccessible.h"

#include <limits>

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    TextBoxAccessible::install();
    // No limit of the program's own: a pasted number of any length is kept
    // whole instead of being cut at QLineEdit's default 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}
