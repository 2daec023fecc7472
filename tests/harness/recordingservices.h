// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/services.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Services that show and start nothing, but note every request in order.
class RecordingServices : public Services
{
public:
    struct Call
    {
        QString what; // "messageBox", "openWebPage", "openDocument" or "announce"
        QString text; // the prompt, page, document or announced text
        std::optional<MessageIcon> icon; // a message box's
        std::optional<WindowShow> show;  // a page's or document's
        QString title;

        bool operator==(const Call &) const = default;

        static Call messageBox(const QString &prompt, MessageIcon icon, const QString &title = {})
        {
            return {QStringLiteral("messageBox"), prompt, icon, {}, title};
        }
        static Call openWebPage(const QUrl &page, WindowShow show)
        {
            return {QStringLiteral("openWebPage"), page.toString(), {}, show, {}};
        }
        static Call openDocument(const QString &document, WindowShow show)
        {
            return {QStringLiteral("openDocument"), document, {}, show, {}};
        }
        static Call announce(const QString &text)
        {
            return {QStringLiteral("announce"), text, {}, {}, {}};
        }
    };

    void messageBox(const QString &prompt, MessageIcon icon, const QString &title) override
    {
        calls.append(Call::messageBox(prompt, icon, title));
        if (whileBoxShows)
            whileBoxShows();
    }

    bool openWebPage(const QUrl &page, WindowShow show) override
    {
        calls.append(Call::openWebPage(page, show));
        return startSucceeds;
    }

    bool openDocument(const QString &document, WindowShow show) override
    {
        calls.append(Call::openDocument(document, show));
        return startSucceeds;
    }

    void announce(const QString &text) override { calls.append(Call::announce(text)); }

    QList<Call> calls;
    bool startSucceeds = true;
    // Runs while a message box would be open, to see what is behind it.
    std::function<void()> whileBoxShows;
};

inline char *toString(const RecordingServices::Call &call)
{
    const QString style = call.icon   ? QStringLiteral("icon %1").arg(int(*call.icon))
                          : call.show ? QStringLiteral("show %1").arg(int(*call.show))
                                      : QStringLiteral("-");
    const QString text = call.what + QStringLiteral("(\"") + call.text + QStringLiteral("\", ")
                         + style + QStringLiteral(", \"") + call.title + QStringLiteral("\")");
    return qstrdup(text.toUtf8().constData());
}
