// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtservices.h"

#include <QDesktopServices>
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
    void webPageGoesToTheOpener();
    void mailLinkOpensTheMailer();
    void emptyPageFails();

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

void TestQtServices::webPageGoesToTheOpener()
{
    QtServices services(u"标题"_qs);
    QVERIFY(services.openWebPage(QUrl(u"http://lanhe.example/?dz"_qs),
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

void TestQtServices::emptyPageFails()
{
    QtServices services(u"标题"_qs);
    QVERIFY(!services.openWebPage(QUrl(), Services::WindowShow::MinimizedWithFocus));
    QVERIFY(!services.openWebPage(QUrl(u"http://[::1"_qs), Services::WindowShow::Normal));
    QVERIFY(m_catcher.urls.isEmpty());
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices_unix.moc"
