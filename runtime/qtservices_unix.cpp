// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtservices.h"

#include <QDesktopServices>
#include <QUrl>

// The browser and the desktop decide how their windows appear; the opener
// takes no say in it.
bool QtServices::openWebPage(const QUrl &page, WindowShow show)
{
    Q_UNUSED(show);
    return page.isValid() && !page.isEmpty() && QDesktopServices::openUrl(page);
}

bool QtServices::openDocument(const QString &document, WindowShow show)
{
    Q_UNUSED(show);
    QUrl url(document);
    if (url.scheme().isEmpty())
        url = QUrl::fromLocalFile(document);
    return QDesktopServices::openUrl(url);
}
