// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QPixmap>

// Whether a box is drawn showing the start of its text: its picture is that
// of a box of the same size, font and place given the same text and scrolled
// to its start.
inline bool showsStartOfText(QLineEdit *box)
{
    QLineEdit reference(box->text(), box->parentWidget());
    reference.setGeometry(box->geometry());
    reference.setFont(box->font());
    reference.home(false);
    return box->grab().toImage() == reference.grab().toImage();
}
