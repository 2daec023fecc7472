// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qttexts.h"
#include "runtime/messagedialog.h"
#include "runtime/qtservices.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// The Qt message boxes the handlers' requests turn into.
class TestMessageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void themesOk();
    void shows_data();
    void shows();
    void ctrlCCopies_data();
    void ctrlCCopies();
    void keyboardComesBack();
    void keepsWordsWhole();
};

// Qt's own texts, as the program has them outside Taiwan, Hong Kong and Macau.
void TestMessageDialog::initTestCase()
{
    QVERIFY(installTexts(Language::Simplified));
}

// What the desktop's theme calls a standard OK: 确定 as the box reads, or
// on the theme of GTK-based desktops 确定(&O), as the run there says in
// DAZHE_THEME_OK, so that the run is known to see the text the box corrects.
void TestMessageDialog::themesOk()
{
    QDialogButtonBox buttons(QDialogButtonBox::Ok);
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(),
             qEnvironmentVariable("DAZHE_THEME_OK", u"确定"_qs));
}

void TestMessageDialog::shows_data()
{
    QTest::addColumn<Services::MessageIcon>("asked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("prompt");
    // What a screen reader hears beside the title: the icon, and the prompt
    // of a dialog where it would not read the prompt's label (under three
    // words); of an alert nothing, as its role says it warns.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QAccessible::Role>("role");

    QTest::newRow("information, application title")
        << Services::MessageIcon::Information << QString() << u"应用标题"_qs
        << QMessageBox::Information << u"第一行\r\n第二行"_qs << u"信息：第一行\n第二行"_qs
        << QAccessible::Dialog;
    QTest::newRow("information, three lines")
        << Services::MessageIcon::Information << QString() << u"应用标题"_qs
        << QMessageBox::Information << u"第一行\r\n第二行\r\n第三行"_qs << u"信息"_qs
        << QAccessible::Dialog;
    QTest::newRow("plain, own title")
        << Services::MessageIcon::None << u"说明"_qs << u"说明"_qs << QMessageBox::NoIcon
        << u"第一行\r\n第二行"_qs << u"第一行\n第二行"_qs << QAccessible::Dialog;
    QTest::newRow("plain, three words")
        << Services::MessageIcon::None << u"关于"_qs << u"关于"_qs << QMessageBox::NoIcon
        << u"岚禾出品 : Http://x"_qs << QString() << QAccessible::Dialog;
    QTest::newRow("warning") << Services::MessageIcon::Warning << QString() << u"应用标题"_qs
                             << QMessageBox::Warning << u"第一行\r\n第二行"_qs << QString()
                             << QAccessible::AlertMessage;
}

void TestMessageDialog::shows()
{
    QFETCH(Services::MessageIcon, asked);
    QFETCH(QString, title);
    QFETCH(QString, shownTitle);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, prompt);
    QFETCH(QString, kind);
    QFETCH(QAccessible::Role, role);
    // The box is deleted once closed, so what it showed is read in the timer.
    QString seenTitle, seenText, seenButton, seenKind, seenName, seenValue;
    QMessageBox::StandardButton seenStandard = QMessageBox::NoButton;
    bool buttonHasIcon = true;
    QAccessible::Role seenRole = QAccessible::NoRole;
    QMessageBox::Icon seenIcon = QMessageBox::Critical;
    QtServices services(u"应用标题"_qs);
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        QAbstractButton *button = box->buttons().value(0);
        seenButton = button->text();
        seenStandard = box->standardButton(button);
        buttonHasIcon = !button->icon().isNull();
        if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(box)) {
            seenKind = told->text(QAccessible::Description);
            seenRole = told->role();
            seenName = told->text(QAccessible::Name);
            seenValue = told->text(QAccessible::Value);
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    services.messageBox(prompt, asked, title);
    const QString shown = QString(prompt).replace(u"\r\n"_qs, u"\n"_qs);
    QCOMPARE(seenTitle, shownTitle);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenText, shown);
    QCOMPARE(seenButton, u"确定"_qs);
    QCOMPARE(seenStandard, QMessageBox::Ok);
    QVERIFY(!buttonHasIcon);
    QCOMPARE(seenKind, kind);
    // Only a warning is an alert; a screen reader names the box by its title.
    QCOMPARE(seenRole, role);
    QCOMPARE(seenName, shownTitle);
    QCOMPARE(seenValue, shown);
}

// A prompt wider than the box is shown broken between whole words; its copy
// holds none of the breaks added for that.
const QString widePrompt = u"数字太大，超出了可以计算的范围，计算已停止。"_qs.repeated(4)
                           + u"\r\n请检查输入的单价、数量、金额和折扣。"_qs;

// What Ctrl+C copies from a box titled 说明 whose one button is 确定: the
// prompt as the program wrote it, CR LF line breaks and all.
static QString copiedBox(const QString &prompt)
{
    const QString rule = u"---------------------------\n"_qs;
    return rule + u"说明\n"_qs + rule + prompt + u'\n' + rule + u"确定   \n"_qs + rule;
}

void TestMessageDialog::ctrlCCopies_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("rebroken");
    QTest::newRow("two lines") << u"第一行\r\n第二行"_qs << false;
    QTest::newRow("wider than the box") << widePrompt << true;
}

void TestMessageDialog::ctrlCCopies()
{
    QFETCH(QString, prompt);
    QFETCH(bool, rebroken);
    QString copied, shown;
    bool stillShown = false;
    QtServices services(u"应用标题"_qs);
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        const auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_qs);
        QVERIFY(label);
        shown = label->text();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        stillShown = box->isVisible(); // copying does not close it
        QTest::keyClick(box, Qt::Key_Return);
    });
    services.messageBox(prompt, Services::MessageIcon::Information, u"说明"_qs);
    QCOMPARE(shown.count(u'\n') > prompt.count(u'\n'), rebroken);
    QCOMPARE(copied, copiedBox(prompt));
    QVERIFY(stillShown);
}

// Where nobody hands the keyboard back when a box closes (a bare X display,
// or here the offscreen platform), the window it belongs to takes it back,
// with the focus in the box it was in.
void TestMessageDialog::keyboardComesBack()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    second->setFocus();
    QCOMPARE(QApplication::focusWidget(), second);

    QtServices services(u"应用标题"_qs);
    services.setParentWindow(&window);
    bool boxHadKeyboard = false;
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        // As a window manager gives it the keyboard.
        box->activateWindow();
        QTRY_VERIFY(box->isActiveWindow());
        boxHadKeyboard = true;
        QTest::keyClick(box, Qt::Key_Return);
    });
    services.messageBox(u"请先输入购买物品的折扣"_qs, Services::MessageIcon::Information);
    QVERIFY(boxHadKeyboard);
    QTRY_VERIFY(window.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), second);
}

// A prompt wider than a box may grow breaks between whole words, as the
// window's labels do, never inside one (计算已停 / 止。); a screen reader
// hears it without the breaks added.
void TestMessageDialog::keepsWordsWhole()
{
    const QString &prompt = widePrompt;
    QString shown, value;
    bool fits = true;
    QtServices services(u"应用标题"_qs);
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        const auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_qs);
        QVERIFY(label);
        shown = label->text();
        const QFontMetrics metrics = label->fontMetrics();
        for (const QString &line : shown.split(u'\n'))
            fits = fits && metrics.horizontalAdvance(line) <= label->contentsRect().width();
        if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(box))
            value = told->text(QAccessible::Value);
        QTest::keyClick(box, Qt::Key_Return);
    });
    services.messageBox(prompt, Services::MessageIcon::Warning, QString());
    // Each line fits the label, so Qt breaks none of them again, and ends
    // where a piece does.
    QVERIFY2(fits, qPrintable(shown));
    const QStringList lines = shown.split(u'\n');
    QVERIFY2(lines.size() > 2, qPrintable(shown));
    for (const QString &line : lines)
        QVERIFY2(line.endsWith(u'，') || line.endsWith(u'。'), qPrintable(line));
    QCOMPARE(QString(shown).remove(u'\n'), QString(prompt).remove(u"\r\n"_qs));
    QCOMPARE(value, QString(prompt).replace(u"\r\n"_qs, u"\n"_qs));
}

QTEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
