// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/clicklabel.h"

// A clickable label whose text wraps at word boundaries, keeping runs such
// as a web address on one line wherever the font puts the break. Its
// minimum width is that of its widest unbreakable piece.
class WholeWordLabel : public ClickLabel
{
    Q_OBJECT

public:
    explicit WholeWordLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins margins() const;
    QString lines(int textWidth) const;
    QRect textBounds(int width) const;
};
