// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// What the Windows services hand to the system: explorer.exe (a recording
// stand-in beside this program, which Windows finds first) started with the
// window style asked for, and the mail link through the shell's open action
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
    void noShellInBetween();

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
    QVERIFY(services.startProgram(u"explorer.exe http://lanhe.example/?dz"_qs, show));
    QTRY_COMPARE_WITH_TIMEOUT(lines(m_explorerLog).size(), 1, 10000);
    const QStringList record = lines(m_explorerLog).constFirst().split(u'\t');
    QCOMPARE(record.size(), 2);
    QCOMPARE(record[0].toInt(), showWindow);
    QStringList arguments = QProcess::splitCommand(record[1]);
    QVERIFY(!arguments.isEmpty());
    QCOMPARE(QFileInfo(arguments.takeFirst()).fileName(), u"explorer.exe"_qs);
    QCOMPARE(arguments, QStringList{u"http://lanhe.example/?dz"_qs});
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

// Neither a missing program nor a document nothing opens ends the program:
// both only report false.
void TestQtServicesWin::failuresReturnFalse_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("document");
    QTest::newRow("empty") << u"   "_qs << QString();
    QTest::newRow("missing") << u"dazhe-no-such-program.exe http://lanhe.example/?dz"_qs
                             << m_dir.filePath(u"no-such-document.dazhe"_qs);
}

void TestQtServicesWin::failuresReturnFalse()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, document);
    QtServices services(u"标题"_qs);
    QVERIFY(!services.startProgram(commandLine, Services::WindowShow::MinimizedWithFocus));
    if (!document.isEmpty())
        QVERIFY(!services.openDocument(QDir::toNativeSeparators(document),
                                       Services::WindowShow::Normal));
    QVERIFY(lines(m_explorerLog).isEmpty());
}

// A command line names a program and its arguments; nothing in it is run
// through cmd.exe.
void TestQtServicesWin::noShellInBetween()
{
    const QString marker = m_dir.filePath(u"no-shell"_qs);
    QtServices services(u"标题"_qs);
    QVERIFY(
        !services.startProgram(u"echo hello & type nul > "_qs + QDir::toNativeSeparators(marker),
                               Services::WindowShow::MinimizedWithFocus));
    QTest::qWait(300);
    QVERIFY(!QFile::exists(marker));
}

QTEST_MAIN(TestQtServicesWin)
#include "tst_qtservices_win.moc"
