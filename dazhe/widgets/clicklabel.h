// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label of a label array that reports a click anywhere in its box,
// together with its index in the array.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    ClickLabel(const QString &text, int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    // Reports a click, as the mouse does; screen readers click through this.
    void click();

Q_SIGNALS:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_index;
    bool m_pressed = false;
};
