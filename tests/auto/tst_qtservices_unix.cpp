// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtservices.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QUrl>

// Catches what the Qt services hand to the desktop's opener.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

class TestQtServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void explorerOpensTheWebPage();
    void mailLinkOpensTheMailer();
    void emptyCommandLineFails();
    void noShellInBetween();

private:
    UrlCatcher m_catcher;
};

void TestQtServices::init()
{
    m_catcher.urls.clear();
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
}

void TestQtServices::cleanup()
{
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestQtServices::explorerOpensTheWebPage()
{
    QtServices services(u"标题"_qs);
    QVERIFY(services.startProgram(u"explorer.exe http://lanhe.example/?dz"_qs,
                                  Services::WindowShow::MinimizedWithFocus));
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(u"http://lanhe.example/?dz"_qs)});
    QCOMPARE(m_catcher.urls.value(0).toString(), u"http://lanhe.example/?dz"_qs);
}

void TestQtServices::mailLinkOpensTheMailer()
{
    QtServices services(u"标题"_qs);
    QVERIFY(services.openDocument(u"Mailto:dazhe@lanhe.example"_qs, Services::WindowShow::Normal));
    QCOMPARE(m_catcher.urls.size(), 1);
    // Schemes are case-insensitive; the opener gets the canonical form.
    QCOMPARE(m_catcher.urls[0].toString(), u"mailto:dazhe@lanhe.example"_qs);
}

void TestQtServices::emptyCommandLineFails()
{
    QtServices services(u"标题"_qs);
    QVERIFY(!services.startProgram(u"   "_qs, Services::WindowShow::MinimizedWithFocus));
    QVERIFY(!services.startProgram(u"explorer.exe"_qs, Services::WindowShow::MinimizedWithFocus));
    QVERIFY(m_catcher.urls.isEmpty());
}

// A command line names a program and its arguments; nothing in it is run
// through a shell.
void TestQtServices::noShellInBetween()
{
    const QString marker =
        QDir::temp().filePath(u"dazhe-no-shell-%1"_qs.arg(QCoreApplication::applicationPid()));
    QFile::remove(marker);
    QtServices services(u"标题"_qs);
    services.startProgram(u"echo hello; touch "_qs + marker,
                          Services::WindowShow::MinimizedWithFocus);
    QTest::qWait(300);
    QVERIFY(!QFile::exists(marker));
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices_unix.moc"
