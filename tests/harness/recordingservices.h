#pragma once

#include "runtime/services.h"

#include <QList>
#include <QString>

#include <functional>

// Services that show and start nothing, but note every request in order.
class RecordingServices : public Services
{
public:
    struct Call
    {
        QString what; // "messageBox", "startProgram" or "openDocument"
        QString text; // the prompt, command line or document
        int style = 0;
        QString title;

        bool operator==(const Call &) const = default;
    };

    void messageBox(const QString &prompt, MessageStyle style, const QString &title) override
    {
        calls.append({QStringLiteral("messageBox"), prompt, style, title});
        if (whileBoxShows)
            whileBoxShows();
    }

    bool startProgram(const QString &commandLine, WindowStyle style) override
    {
        calls.append({QStringLiteral("startProgram"), commandLine, style, {}});
        return startSucceeds;
    }

    bool openDocument(const QString &document, WindowStyle show) override
    {
        calls.append({QStringLiteral("openDocument"), document, show, {}});
        return startSucceeds;
    }

    QList<Call> calls;
    bool startSucceeds = true;
    // Runs while a message box would be open, to see what is behind it.
    std::function<void()> whileBoxShows;
};

inline char *toString(const RecordingServices::Call &call)
{
    const QString text = call.what + QStringLiteral("(\"") + call.text + QStringLiteral("\", ")
                         + QString::number(call.style) + QStringLiteral(", \"") + call.title
                         + QStringLiteral("\")");
    return qstrdup(text.toUtf8().constData());
}
