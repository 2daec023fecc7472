// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/clicklabel.h"

#include "widgets/clicklabelaccessible.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    ClickLabelAccessible::install();
}

void ClickLabel::click()
{
    Q_EMIT clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// Like a button, a click is a press and a release both inside the label.
void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool isClick = m_pressed && event->button() == Qt::LeftButton
                         && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (isClick)
        click();
}

// A double click is a click and then a double click, which nothing handles:
// the second press must not start a second click, so the page opens once.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}
