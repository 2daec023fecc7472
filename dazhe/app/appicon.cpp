// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appicon.h"

#include "app/iconimages.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

namespace {

// Qt hands a window's icon to the window system as it makes the native
// window and again as the widget finishes making it, each time converting
// every picture. Set after both, the icon is handed over once.
class IconAtShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            QApplication::setWindowIcon(applicationIcon());
            deleteLater();
        }
        return false;
    }
};

} // namespace

// The pictures stay unpremultiplied, as the X window system takes them:
// a premultiplied pixmap would be converted back for each.
QIcon applicationIcon()
{
    QIcon icon;
    for (const QImage &image : iconImages())
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    return icon;
}

void setApplicationIconAtShow(QWidget *window)
{
    window->installEventFilter(new IconAtShow(window));
}
