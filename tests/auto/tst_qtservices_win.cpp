// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtservices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// What the Windows services hand to the system: the web page to explorer.exe
// (a recording stand-in beside this program, which Windows finds first)
// started with the window style asked for, and the mail link through the shell's open action
// (under wine, a recording stand-in for xdg-email).
class TestQtServicesWin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void explorerStartsWithTheWindowStyle_data();
    void explorerStartsWithTheWindowStyle();
    void mailLinkGoesToTheShell();
    void failuresReturnFalse_data();
    void failuresReturnFalse();
    void pageIsOneArgument();

private:
    static QStringList lines(const QString &path);

    QTemporaryDir m_dir;
    QString m_explorerLog;
};

QStringList TestQtServicesWin::lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TestQtServicesWin::init()
{
    QVERIFY(m_dir.isValid());
    m_explorerLog = m_dir.filePath(u"explorer.log"_qs);
    QFile::remove(m_explorerLog);
    qputenv("DAZHE_EXPLORER_LOG", QDir::toNativeSeparators(m_explorerLog).toLocal8Bit());
}

void TestQtServicesWin::explorerStartsWithTheWindowStyle_data()
{
    QTest::addColumn<Services::WindowShow>("show");
    QTest::addColumn<int>("showWindow");
    QTest::newRow("minimised, with focus")
        << Services::WindowShow::MinimizedWithFocus << 2;         // SW_SHOWMINIMIZED
    QTest::newRow("normal") << Services::WindowShow::Normal << 1; // SW_SHOWNORMAL
}

void TestQtServicesWin::explorerStartsWithTheWindowStyle()
{
    QFETCH(Services::WindowShow, show);
    QFETCH(int, showWindow);
    QtServices services(u"标题"_qs);
    QVERIFY(services.openWebPage(QUrl(u"http://lanhe.example/?dz"_qs), show));
    QTRY_COMPARE_WITH_TIMEOUT(lines(m_explorerLog).size(), 1, 10000);
    const QStringList record = lines(m_explorerLog).constFirst().split(u'\t');
    QCOMPARE(record.size(), 2);
    QCOMPARE(record[0].toInt(), showWindow);
    QCOMPARE(record[1], u"explorer.exe http://lanhe.example/?dz"_qs);
}

void TestQtServicesWin::mailLinkGoesToTheShell()
{
    const QString opened = qEnvironmentVariable("DAZHE_OPENED_LOG");
    if (opened.isEmpty())
        QSKIP("the mail program's stand-in exists only under tests/run-under-wine");
    QFile::remove(opened);
    QtServices services(u"标题"_qs);
    QVERIFY(services.openDocument(u"Mailto:dazhe@lanhe.example"_qs, Services::WindowShow::Normal));
    QTRY_COMPARE_WITH_TIMEOUT(lines(opened).size(), 1, 10000);
    QCOMPARE(QUrl(lines(opened).constFirst()), QUrl(u"mailto:dazhe@lanhe.example"_qs));
}

// Neither a page that is no address nor a document nothing opens ends the
// program: both only report false, and explorer.exe is not started.
void TestQtServicesWin::failuresReturnFalse_data()
{
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<QString>("document");
    QTest::newRow("empty") << QUrl() << QString();
    QTest::newRow("unreadable") << QUrl(u"http://[::1"_qs)
                                << m_dir.filePath(u"no-such-document.dazhe"_qs);
}

void TestQtServicesWin::failuresReturnFalse()
{
    QFETCH(QUrl, page);
    QFETCH(QString, document);
    QtServices services(u"标题"_qs);
    QVERIFY(!services.openWebPage(page, Services::WindowShow::MinimizedWithFocus));
    if (!document.isEmpty())
        QVERIFY(!services.openDocument(QDir::toNativeSeparators(document),
                                       Services::WindowShow::Normal));
    QVERIFY(lines(m_explorerLog).isEmpty());
}

// What a command line would split or cmd.exe would run reaches explorer.exe
// encoded, as part of its one argument.
void TestQtServicesWin::pageIsOneArgument()
{
    QtServices services(u"标题"_qs);
    QVERIFY(services.openWebPage(QUrl(u"http://lanhe.example/?a \"b\" & type nul > x"_qs),
                                 Services::WindowShow::Normal));
    QTRY_COMPARE_WITH_TIMEOUT(lines(m_explorerLog).size(), 1, 10000);
    QCOMPARE(lines(m_explorerLog).constFirst().section(u'\t', 1),
             u"explorer.exe http://lanhe.example/?a%20%22b%22%20&%20type%20nul%20%3E%20x"_qs);
}

QTEST_MAIN(TestQtServicesWin)
#include "tst_qtservices_win.moc"
