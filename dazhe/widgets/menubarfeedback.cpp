// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/menubarfeedback.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <optional>

namespace {

// Fusion and Windows highlight a menu-bar item only while its menu is open
// (the item is sunken); under the pointer or after Alt it is only selected,
// and they draw that like any other item. The two commands have no menus,
// so nothing ever showed. Where the style draws a selected item like any
// other, this draws it as an open one.
class MenuBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected)
            && !(item->state & State_Sunken) && !showsSelection(*item, widget)) {
            QStyleOptionMenuItem open = *item;
            open.state |= State_Sunken;
            QProxyStyle::drawControl(element, &open, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    bool showsSelection(const QStyleOptionMenuItem &item, const QWidget *widget) const
    {
        if (!m_showsSelection) {
            const auto drawn = [&](QStyle::State state) {
                QStyleOptionMenuItem sample = item;
                sample.rect.moveTo(0, 0);
                sample.state = state;
                QImage image(sample.rect.size(), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                baseStyle()->drawControl(CE_MenuBarItem, &sample, &painter, widget);
                return image;
            };
            const QStyle::State plain = item.state & ~(State_Selected | State_Sunken);
            m_showsSelection = drawn(plain) != drawn(plain | State_Selected);
        }
        return *m_showsSelection;
    }

    mutable std::optional<bool> m_showsSelection;
};

// Alt pressed and released alone, as the menu bar watches for it: sent as
// a program's key press, which Qt first offers to the shortcuts.
void pressAndReleaseAlt()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &release);
}

} // namespace

void giveMenuBarFeedback(QMainWindow *window)
{
    QMenuBar *menuBar = window->menuBar();
    menuBar->setNativeMenuBar(false);
    auto *style = new MenuBarStyle(QStyleFactory::create(menuBar->style()->name()));
    style->setParent(menuBar);
    menuBar->setStyle(style);
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, window, &pressAndReleaseAlt);
}
