// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants/buildconstants.h"
#include "harness/boxstart.h"
#include "harness/windowfixture.h"
#include "widgets/clicklabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <optional>

// The window on the offscreen platform: its layout, keyboard use and wiring.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsEmptyWithFocusInUnitPrice();
    void menuBar();
    void boxGeometry_data();
    void boxGeometry();
    void captionsFit_data();
    void captionsFit();
    void tabOrder();
    void enterDoesNothing();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void pasteKeepsALongNumberWhole();
    void calculateUpdatesBoxes();
    void shopsTexts_data();
    void shopsTexts();
    void longResultsShowTheirStart_data();
    void longResultsShowTheirStart();
    void emptyRateReminds();
    void faultShowsEarlierStepsFirst();
    void ruleThatCannotBeReadChangesNoBox_data();
    void ruleThatCannotBeReadChangesNoBox();
    void rateFromWhatIsPaid();
    void rateBoxTellsHowItWasRead();
    void readingBelongsToItsText();
    void focusAfterMessage_data();
    void focusAfterMessage();
    void clickDrawsTheBoxItReturnsToOnce();
    void menuCommands();
    void menuBarShowsItsItems();
    void labelClicks_data();
    void labelClicks();
    void doubleClickOpensOnce_data();
    void doubleClickOpensOnce();
    void linkLabelLooks();
    void backgroundBeyondThePhoto();

private:
    TextBox *box(Box which) const { return m_fixture->box(which); }
    QLabel *label(const char *name) const { return m_fixture->label(name); }

    std::unique_ptr<WindowFixture> m_fixture;
    CalculatorWindow *m_window = nullptr;
    RecordingServices *m_services = nullptr;
};

void TestWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_window = &m_fixture->window();
    m_services = &m_fixture->services();
    QVERIFY(m_fixture->show(true));
}

void TestWindow::cleanup()
{
    m_fixture.reset();
}

void TestWindow::startsEmptyWithFocusInUnitPrice()
{
    for (Box which : allBoxes) {
        TextBox *edit = box(which);
        QVERIFY(edit);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->validator(), nullptr);
        QCOMPARE(edit->inputMask(), QString());
        QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
    }
    QCOMPARE(QApplication::focusWidget(), box(Box::UnitPrice));
    QCOMPARE(m_window->windowTitle(), QStringLiteral(DAZHE_APP_TITLE));
    QCOMPARE(m_window->centralWidget()->size(), QSize(312, 389));
}

void TestWindow::menuBar()
{
    const QList<QAction *> actions = m_window->menuBar()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), u"说明"_qs);
    QCOMPARE(actions[0]->objectName(), u"shuoming"_qs);
    QCOMPARE(actions[1]->text(), u"关于"_qs);
    QCOMPARE(actions[1]->objectName(), u"guanyu"_qs);
    for (QAction *action : actions)
        QCOMPARE(action->menu(), nullptr);
    QVERIFY(m_window->findChildren<QToolBar *>().isEmpty());
    QVERIFY(!m_window->findChild<QStatusBar *>());
}

void TestWindow::boxGeometry_data()
{
    QTest::addColumn<std::optional<Box>>("box"); // none: the button
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("unit price") << std::optional(Box::UnitPrice) << QRect(104, 16, 113, 25);
    QTest::newRow("quantity") << std::optional(Box::Quantity) << QRect(104, 52, 113, 25);
    QTest::newRow("amount spent") << std::optional(Box::AmountSpent) << QRect(104, 88, 113, 25);
    QTest::newRow("amount due") << std::optional(Box::AmountDue) << QRect(104, 124, 113, 25);
    QTest::newRow("discount") << std::optional(Box::Discount) << QRect(104, 160, 113, 25);
    QTest::newRow("rate") << std::optional(Box::Rate) << QRect(104, 192, 113, 25);
    QTest::newRow("button") << std::optional<Box>() << QRect(128, 232, 89, 25);
}

void TestWindow::boxGeometry()
{
    QFETCH(std::optional<Box>, box);
    QFETCH(QRect, geometry);
    QWidget *widget = box ? static_cast<QWidget *>(m_fixture->box(*box)) : m_fixture->button();
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Enlarging the window moves nothing.
    m_window->resize(900, 900);
    QCOMPARE(widget->geometry(), geometry);
}

void TestWindow::captionsFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("drawn"); // the box as the form gives it

    QTest::newRow("Label1") << u"Label1"_qs << u"单价："_qs << QRect(24, 22, 36, 12);
    QTest::newRow("Label2") << u"Label2"_qs << u"数量："_qs << QRect(24, 58, 36, 12);
    QTest::newRow("Label3") << u"Label3"_qs << u"消费金额："_qs << QRect(24, 94, 60, 12);
    QTest::newRow("Label4") << u"Label4"_qs << u"应收金额："_qs << QRect(24, 130, 60, 12);
    QTest::newRow("Label5") << u"Label5"_qs << u"折扣金额："_qs << QRect(24, 166, 60, 12);
    QTest::newRow("rate caption") << u"rateCaption"_qs << u"几折："_qs << QRect(24, 198, 60, 12);
    QTest::newRow("link label") << u"webLink"_qs
                                << u"来自：Http://"_qs + buildconstants::wangzhi()
                                       + u"   希望大家喜欢"_qs
                                << QRect(24, 272, 145, 57);
    QTest::newRow("unit price mark")
        << u"unitPriceMark"_qs << u"(*必填)"_qs << QRect(232, 16, 49, 17);
    QTest::newRow("quantity mark") << u"quantityMark"_qs << u"(*必填)"_qs << QRect(232, 56, 49, 17);
    QTest::newRow("rate mark") << u"rateMark"_qs << u"(*必填)"_qs << QRect(232, 192, 49, 17);
}

// Each caption keeps its left edge and vertical centre (the link label its
// top) and grows when the font needs more room, so no text is cut off.
void TestWindow::captionsFit()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, drawn);
    QLabel *l = label(name.toLatin1().constData());
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    QCOMPARE(l->focusPolicy(), Qt::NoFocus);
    QCOMPARE(l->autoFillBackground(), false);
    const QRect shown = l->geometry();
    QCOMPARE(shown.left(), drawn.left());
    QVERIFY(shown.width() >= drawn.width());
    QVERIFY(shown.height() >= drawn.height());
    if (l->wordWrap()) {
        QCOMPARE(shown.top(), drawn.top());
        QVERIFY(shown.width() >= l->minimumSizeHint().width());
        QVERIFY(shown.height() >= l->heightForWidth(shown.width()));
    } else {
        QVERIFY(qAbs(shown.center().y() - drawn.center().y()) <= 1);
        QVERIFY(shown.width() >= l->sizeHint().width());
        QVERIFY(shown.height() >= l->sizeHint().height());
    }
}

void TestWindow::tabOrder()
{
    QWidget *const order[] = {box(Box::UnitPrice), box(Box::Quantity), box(Box::AmountSpent),
                              box(Box::AmountDue), box(Box::Discount), m_fixture->button(),
                              box(Box::Rate),      box(Box::UnitPrice)};
    // Compared by name, which a failure prints.
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };
    QCOMPARE(focused(), order[0]->objectName());
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), order[i]->objectName());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), box(Box::Rate)->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), m_fixture->button()->objectName());
}

void TestWindow::enterDoesNothing()
{
    box(Box::AmountSpent)->setText(u"100"_qs);
    box(Box::Rate)->setText(u"7"_qs);
    for (Box which : allBoxes) {
        TextBox *edit = box(which);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QTest::keyClick(edit, Qt::Key_Escape);
    }
    QVERIFY(box(Box::AmountDue)->text().isEmpty());
    QVERIFY(m_services->calls.isEmpty());
    QVERIFY(m_window->isVisible());
}

void TestWindow::keysPressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestWindow::keysPressTheFocusedButton()
{
    QFETCH(int, key);
    auto *button = m_fixture->button();
    QVERIFY(!button->isDefault());
    box(Box::AmountSpent)->setText(u"100"_qs);
    box(Box::Rate)->setText(u"7"_qs);
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(box(Box::AmountDue)->text(), u"70"_qs);
    QCOMPARE(box(Box::Discount)->text(), u"30"_qs);
}

void TestWindow::pasteKeepsALongNumberWhole()
{
    const QString number = u"1"_qs + QString(999'999, u'0');
    QApplication::clipboard()->setText(number);
    box(Box::AmountSpent)->setFocus();
    QTest::keyClick(box(Box::AmountSpent), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box(Box::AmountSpent)->text().size(), number.size());
    QTest::keyClicks(box(Box::AmountSpent), u"5"_qs);
    QCOMPARE(box(Box::AmountSpent)->text(), number + u"5"_qs);
}

void TestWindow::calculateUpdatesBoxes()
{
    QTest::keyClicks(box(Box::UnitPrice), u"25"_qs);
    QTest::keyClicks(box(Box::Quantity), u"4"_qs);
    QTest::keyClicks(box(Box::Rate), u"8"_qs);
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    QCOMPARE(box(Box::AmountSpent)->text(), u"100"_qs);
    QCOMPARE(box(Box::AmountDue)->text(), u"80"_qs);
    QCOMPARE(box(Box::Discount)->text(), u"20"_qs);
    // Every click tells its own results, as the boxes show them.
    box(Box::Rate)->setText(u"7.5"_qs);
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    const QList<RecordingServices::Call> expected{
        RecordingServices::Call::announce(u"应收金额 80，折扣金额 20"_qs),
        RecordingServices::Call::announce(u"应收金额 75，折扣金额 25"_qs)};
    QCOMPARE(m_services->calls, expected);
}

namespace {

// Puts a text into a box as a user does: pasted, or typed with Latin-1
// characters as keys and the others as a Chinese input method commits them.
void enter(QLineEdit *edit, const QString &text, bool paste)
{
    edit->setFocus();
    if (paste) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (QChar c : text) {
        if (c.unicode() < 0x100) {
            QTest::keyClicks(edit, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(edit, &commit);
        }
    }
}

} // namespace

void TestWindow::shopsTexts_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amountSpent");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("spent");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("discount");
    for (const bool paste : {false, true}) {
        const QByteArray way = paste ? " pasted" : " typed";
        auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow((name + way).constData()) << paste;
        };
        row("yuan sign and separators") << u""_qs << u""_qs << u"¥1,299.00"_qs << u"8"_qs
                                        << u"¥1,299.00"_qs << u"1039.2"_qs << u"259.8"_qs;
        row("full-width yuan sign") << u""_qs << u""_qs << u"￥1299"_qs << u"8"_qs << u"￥1299"_qs
                                    << u"1039.2"_qs << u"259.8"_qs;
        row("separator") << u""_qs << u""_qs << u"1,299"_qs << u"8"_qs << u"1,299"_qs
                         << u"1039.2"_qs << u"259.8"_qs;
        row("unit price") << u"¥1,299.00"_qs << u"2"_qs << u""_qs << u"8"_qs << u"2598"_qs
                          << u"2078.4"_qs << u"519.6"_qs;
        row("hundredths") << u""_qs << u""_qs << u"100"_qs << u"85折"_qs << u"100"_qs << u"85"_qs
                          << u"15"_qs;
        row("full-width hundredths")
            << u""_qs << u""_qs << u"100"_qs << u"８５折"_qs << u"100"_qs << u"85"_qs << u"15"_qs;
        row("reduction") << u""_qs << u""_qs << u"350"_qs << u"满300减40"_qs << u"350"_qs
                         << u"310"_qs << u"40"_qs;
        row("reduction for each whole") << u""_qs << u""_qs << u"350"_qs << u"每满100减15"_qs
                                        << u"350"_qs << u"305"_qs << u"45"_qs;
        // Exact decimals, not a binary fraction's noise in the last digits.
        row("12.8 at 9.5") << u""_qs << u""_qs << u"12.8"_qs << u"9.5"_qs << u"12.8"_qs
                           << u"12.16"_qs << u"0.64"_qs;
        row("1299 at 9.95") << u""_qs << u""_qs << u"1299"_qs << u"9.95"_qs << u"1299"_qs
                            << u"1292.505"_qs << u"6.495"_qs;
        row("19.9 at 9.9") << u""_qs << u""_qs << u"19.9"_qs << u"9.9"_qs << u"19.9"_qs
                           << u"19.701"_qs << u"0.199"_qs;
        row("4.5 at 9.9") << u""_qs << u""_qs << u"4.5"_qs << u"9.9"_qs << u"4.5"_qs << u"4.455"_qs
                          << u"0.045"_qs;
        // What shop pages print and deal posts write.
        row("yuan sign and space") << u""_qs << u""_qs << u"¥ 5,999"_qs << u"8"_qs << u"¥ 5,999"_qs
                                   << u"4799.2"_qs << u"1199.8"_qs;
        row("price label") << u""_qs << u""_qs << u"到手价：¥499"_qs << u"10"_qs
                           << u"到手价：¥499"_qs << u"499"_qs << u"0"_qs;
        row("label and words after") << u""_qs << u""_qs << u"秒杀价 ¥ 59.9 起"_qs << u"10"_qs
                                     << u"秒杀价 ¥ 59.9 起"_qs << u"59.9"_qs << u"0"_qs;
        row("ten thousand") << u""_qs << u""_qs << u"2.5万"_qs << u"10"_qs << u"2.5万"_qs
                            << u"25000"_qs << u"0"_qs;
        row("dollar") << u""_qs << u""_qs << u"$1,299"_qs << u"10"_qs << u"$1,299"_qs << u"1299"_qs
                      << u"0"_qs;
        row("new Taiwan dollar") << u""_qs << u""_qs << u"NT$1,299"_qs << u"10"_qs << u"NT$1,299"_qs
                                 << u"1299"_qs << u"0"_qs;
        row("Hong Kong dollar") << u""_qs << u""_qs << u"HK$1,299"_qs << u"10"_qs << u"HK$1,299"_qs
                                << u"1299"_qs << u"0"_qs;
        row("da") << u""_qs << u""_qs << u"500"_qs << u"打7折"_qs << u"500"_qs << u"350"_qs
                  << u"150"_qs;
        row("two rates") << u""_qs << u""_qs << u"500"_qs << u"8.5折再95折"_qs << u"500"_qs
                         << u"403.75"_qs << u"96.25"_qs;
        row("rate and reduction") << u""_qs << u""_qs << u"500"_qs << u"8折+满200减20"_qs
                                  << u"500"_qs << u"380"_qs << u"120"_qs;
        row("flat amount off") << u""_qs << u""_qs << u"500"_qs << u"立减50"_qs << u"500"_qs
                               << u"450"_qs << u"50"_qs;
        row("dash") << u""_qs << u""_qs << u"500"_qs << u"满199-20"_qs << u"500"_qs << u"480"_qs
                    << u"20"_qs;
        row("cap") << u""_qs << u""_qs << u"900"_qs << u"每满300减40最多减80"_qs << u"900"_qs
                   << u"820"_qs << u"80"_qs;
        row("no top") << u""_qs << u""_qs << u"900"_qs << u"满300减40上不封顶"_qs << u"900"_qs
                      << u"780"_qs << u"120"_qs;
        row("tiers") << u""_qs << u""_qs << u"250"_qs << u"满99-10，满199-30，满299-50"_qs
                     << u"250"_qs << u"220"_qs << u"30"_qs;
        row("threshold on a rate") << u""_qs << u""_qs << u"1200"_qs << u"满1000元8.8折"_qs
                                   << u"1200"_qs << u"1056"_qs << u"144"_qs;
        row("second half price") << u"100"_qs << u"2"_qs << u""_qs << u"第二件半价"_qs << u"200"_qs
                                 << u"150"_qs << u"50"_qs;
        row("buy one get one") << u"100"_qs << u"2"_qs << u""_qs << u"买一送一"_qs << u"200"_qs
                               << u"100"_qs << u"100"_qs;
        row("items at a rate") << u"100"_qs << u"2"_qs << u""_qs << u"2件9折"_qs << u"200"_qs
                               << u"180"_qs << u"20"_qs;
    }
}

// Prices and rates as shops write them, typed or pasted into the boxes.
void TestWindow::shopsTexts()
{
    QFETCH(bool, paste);
    QFETCH(QString, unitPrice);
    QFETCH(QString, quantity);
    QFETCH(QString, amountSpent);
    QFETCH(QString, rate);
    const QList<std::pair<Box, QString>> entries{{Box::UnitPrice, unitPrice},
                                                 {Box::Quantity, quantity},
                                                 {Box::AmountSpent, amountSpent},
                                                 {Box::Rate, rate}};
    for (const auto &[which, text] : entries) {
        if (!text.isEmpty())
            enter(box(which), text, paste);
        QCOMPARE(box(which)->text(), text);
    }
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"Command1"_qs), Qt::LeftButton);
    QTEST(box(Box::AmountSpent)->text(), "spent");
    QTEST(box(Box::AmountDue)->text(), "due");
    QTEST(box(Box::Discount)->text(), "discount");
    QCOMPARE(box(Box::Rate)->text(), rate);
    QCOMPARE(m_services->calls.size(), 1);
    QCOMPARE(m_services->calls[0].what, u"announce"_qs);
}

void TestWindow::longResultsShowTheirStart_data()
{
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("rate");
    // Fifteen digits and an exponent, wider than the boxes.
    QTest::newRow("small at 12") << u"0.0000123456789012345"_qs << u"1"_qs << u"12"_qs;
    QTest::newRow("small x 7 at 8.8") << u"0.000031415926535897"_qs << u"7"_qs << u"8.8"_qs;
    QTest::newRow("large at 9.5") << u"123456789012345678901"_qs << u"1"_qs << u"9.5"_qs;
}

// After 计算 every written box is drawn from its first character, however
// long its text, and a second click leaves it so.
void TestWindow::longResultsShowTheirStart()
{
    QFETCH(QString, unitPrice);
    QFETCH(QString, quantity);
    QFETCH(QString, rate);
    QTest::keyClicks(box(Box::UnitPrice), unitPrice);
    QTest::keyClicks(box(Box::Quantity), quantity);
    QTest::keyClicks(box(Box::Rate), rate);
    auto *calculate = m_fixture->button();
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(calculate, Qt::LeftButton);
        int tooLong = 0;
        const Box written[] = {Box::AmountSpent, Box::AmountDue, Box::Discount};
        for (Box which : written) {
            TextBox *result = box(which);
            if (result->fontMetrics().horizontalAdvance(result->text()) > result->width()) {
                ++tooLong;
                QVERIFY2(showsStartOfText(result), qPrintable(result->objectName()));
            }
        }
        QVERIFY(tooLong > 0);
        for (Box which : written)
            QCOMPARE(box(which)->cursorPosition(), 0);
    }
}

// The reminder, and once it is closed the keyboard in the rate box it asks
// for, though 计算 had it; the rate box still comes after 计算.
void TestWindow::emptyRateReminds()
{
    box(Box::AmountSpent)->setText(u"100"_qs);
    QWidget *focusBehindTheBox = nullptr;
    m_services->whileBoxShows = [&] { focusBehindTheBox = QApplication::focusWidget(); };
    m_fixture->button()->setFocus();
    QTest::keyClick(m_fixture->button(), Qt::Key_Space);
    const QList<RecordingServices::Call> expected{RecordingServices::Call::messageBox(
        u"请先输入购买物品的折扣"_qs, Services::MessageIcon::Information)};
    QCOMPARE(m_services->calls, expected);
    QVERIFY(box(Box::AmountDue)->text().isEmpty());
    QCOMPARE(focusBehindTheBox, m_fixture->button());
    QCOMPARE(QApplication::focusWidget(), box(Box::Rate));
    QTest::keyClick(box(Box::Rate), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_fixture->button());
}

// When a step overflows, the boxes written before it already show their new
// texts while the warning is open; later boxes keep their old ones.
void TestWindow::faultShowsEarlierStepsFirst()
{
    box(Box::UnitPrice)->setText(u"1e300"_qs);
    box(Box::Quantity)->setText(u"10"_qs);
    box(Box::AmountDue)->setText(u"old"_qs);
    box(Box::Rate)->setText(u"1e10"_qs);
    QString behindTheBox;
    m_services->whileBoxShows = [&] { behindTheBox = box(Box::AmountSpent)->text(); };
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    QCOMPARE(m_services->calls.size(), 1);
    QCOMPARE(m_services->calls[0].icon, std::optional(Services::MessageIcon::Warning));
    QCOMPARE(behindTheBox, u"1E+301"_qs);
    QCOMPARE(box(Box::AmountDue)->text(), u"old"_qs);
    QVERIFY(m_window->isVisible());
}

void TestWindow::ruleThatCannotBeReadChangesNoBox_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("unread") << u"2"_qs << u"8折再送礼品"_qs
                            << u"几折中的“再送礼品”无法识别，没有计算。\r\n"
                               u"请改写或删去这一部分后再计算。"_qs;
    QTest::newRow("no quantity") << u""_qs << u"第二件半价"_qs
                                 << u"“第二件半价”是按件数的优惠，计算要用到单价和数量。\r\n"
                                    u"请先输入单价和数量。"_qs;
}

// The message is shown over boxes that all keep their texts.
void TestWindow::ruleThatCannotBeReadChangesNoBox()
{
    QFETCH(QString, quantity);
    QFETCH(QString, rate);
    QFETCH(QString, prompt);
    const QList<std::pair<Box, QString>> texts{
        {Box::UnitPrice, u"100"_qs}, {Box::Quantity, quantity},    {Box::AmountSpent, u"500"_qs},
        {Box::AmountDue, u"old"_qs}, {Box::Discount, u"older"_qs}, {Box::Rate, rate}};
    for (const auto &[which, text] : texts)
        box(which)->setText(text);
    QString behindTheBox;
    m_services->whileBoxShows = [&] {
        behindTheBox = box(Box::AmountSpent)->text() + box(Box::AmountDue)->text();
    };
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    const QList<RecordingServices::Call> expected{
        RecordingServices::Call::messageBox(prompt, Services::MessageIcon::Information)};
    QCOMPARE(m_services->calls, expected);
    QCOMPARE(behindTheBox, u"500old"_qs);
    for (const auto &[which, text] : texts)
        QCOMPARE(box(which)->text(), text);
}

// With 几折 empty, what was paid gives the rate, and no reminder.
void TestWindow::rateFromWhatIsPaid()
{
    enter(box(Box::AmountSpent), u"300"_qs, false);
    enter(box(Box::AmountDue), u"216"_qs, false);
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    const QList<RecordingServices::Call> told{
        RecordingServices::Call::announce(u"几折 7.2，折扣金额 84"_qs)};
    QCOMPARE(m_services->calls, told);
    QCOMPARE(box(Box::Rate)->text(), u"7.2"_qs);
    QCOMPARE(box(Box::Discount)->text(), u"84"_qs);
    QCOMPARE(box(Box::AmountDue)->text(), u"216"_qs);
}

// After 计算 the rate box's tool tip, What's This and accessible description
// tell how its text was read, and the announcement what more reaches the
// rule; the next click that calculates nothing clears them.
void TestWindow::rateBoxTellsHowItWasRead()
{
    enter(box(Box::AmountSpent), u"250"_qs, false);
    enter(box(Box::Rate), u"满300减40"_qs, true);
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    const QString reading = u"满300元减40元；还差50元可减40元"_qs;
    QCOMPARE(box(Box::Rate)->toolTip(), reading);
    QCOMPARE(box(Box::Rate)->whatsThis(), reading);
    QCOMPARE(box(Box::Rate)->accessibleDescription(), u"必填。"_qs + reading);
    QCOMPARE(box(Box::AmountDue)->text(), u"250"_qs);
    const QList<RecordingServices::Call> told{
        RecordingServices::Call::announce(u"应收金额 250，折扣金额 0；还差50元可减40元"_qs)};
    QCOMPARE(m_services->calls, told);

    // Shift+F1 in the box shows it to the keyboard user.
    box(Box::Rate)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box(Box::Rate), Qt::Key_F1, Qt::ShiftModifier);
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QCOMPARE(popup->metaObject()->className(), "QWhatsThat");
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    box(Box::AmountDue)->clear();
    box(Box::Rate)->clear();
    m_services->calls.clear();
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    QCOMPARE(m_services->calls.size(), 1);
    QCOMPARE(m_services->calls[0].what, u"messageBox"_qs);
    QVERIFY(box(Box::Rate)->toolTip().isEmpty());
    QVERIFY(box(Box::Rate)->whatsThis().isEmpty());
    QCOMPARE(box(Box::Rate)->accessibleDescription(), u"必填"_qs);
}

// A key that changes the rate box's text drops the reading of the text that
// was there, and typing that text again does not bring it back: the next
// 计算 does.
void TestWindow::readingBelongsToItsText()
{
    enter(box(Box::AmountSpent), u"250"_qs, false);
    enter(box(Box::Rate), u"满300减40"_qs, true);
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    QVERIFY(!box(Box::Rate)->toolTip().isEmpty());

    box(Box::Rate)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box(Box::Rate), Qt::Key_8);
    QCOMPARE(box(Box::Rate)->text(), u"8"_qs);
    QVERIFY(box(Box::Rate)->toolTip().isEmpty());
    QVERIFY(box(Box::Rate)->whatsThis().isEmpty());
    QCOMPARE(box(Box::Rate)->accessibleDescription(), u"必填"_qs);
    QTest::keyClick(box(Box::Rate), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box(Box::Rate)->text(), u"满300减40"_qs);
    QVERIFY(box(Box::Rate)->toolTip().isEmpty());

    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    QCOMPARE(box(Box::Rate)->toolTip(), u"满300元减40元；还差50元可减40元"_qs);
    // A click that writes the rate box describes what it wrote.
    box(Box::AmountDue)->setText(u"200"_qs);
    box(Box::Rate)->clear();
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    QCOMPARE(box(Box::Rate)->text(), u"8"_qs);
    QCOMPARE(box(Box::Rate)->toolTip(), u"8折"_qs);
}

// Where the keyboard is once a message about the rate box is closed: on the
// part that could not be read, or in the box an offer over the quantity
// still needs; after the warning it stays on the button.
void TestWindow::focusAfterMessage_data()
{
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("focus"); // a Box, or -1 for the button
    QTest::addColumn<QString>("selected");
    QTest::newRow("unread step") << u"100"_qs << u"2"_qs << u"8折再送礼品"_qs << int(Box::Rate)
                                 << u"再送礼品"_qs;
    QTest::newRow("unread between spaces")
        << u"100"_qs << u"2"_qs << u" 满300减40元8折 "_qs << int(Box::Rate) << u"8折"_qs;
    QTest::newRow("long unread part, all of it")
        << u"100"_qs << u"2"_qs << u"8折再"_qs + QString(40, u'送') << int(Box::Rate)
        << u"再"_qs + QString(40, u'送');
    QTest::newRow("no unit price")
        << u""_qs << u"2"_qs << u"第二件半价"_qs << int(Box::UnitPrice) << QString();
    QTest::newRow("no quantity") << u"100"_qs << u""_qs << u"第二件半价"_qs << int(Box::Quantity)
                                 << QString();
    QTest::newRow("neither") << u""_qs << u""_qs << u"买一送一"_qs << int(Box::UnitPrice)
                             << QString();
    QTest::newRow("unit price unreadable")
        << u"¥59×2"_qs << u"3"_qs << u"9"_qs << int(Box::UnitPrice) << u"¥59×2"_qs;
    QTest::newRow("warning") << u"1e300"_qs << u"1e10"_qs << u"8"_qs << -1 << QString();
}

void TestWindow::focusAfterMessage()
{
    QFETCH(QString, unitPrice);
    QFETCH(QString, quantity);
    QFETCH(QString, rate);
    QFETCH(int, focus);
    QFETCH(QString, selected);
    box(Box::UnitPrice)->setText(unitPrice);
    box(Box::Quantity)->setText(quantity);
    box(Box::Rate)->setText(rate);
    QWidget *focusBehindTheBox = nullptr;
    m_services->whileBoxShows = [&] { focusBehindTheBox = QApplication::focusWidget(); };
    m_fixture->button()->setFocus();
    QTest::keyClick(m_fixture->button(), Qt::Key_Space);
    QCOMPARE(m_services->calls.size(), 1);
    QCOMPARE(m_services->calls[0].what, u"messageBox"_qs);
    QCOMPARE(focusBehindTheBox, m_fixture->button());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget(),
             focus < 0 ? static_cast<QWidget *>(m_fixture->button()) : box(Box(focus)));
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        QCOMPARE(edit->selectedText(), selected);
}

// A mouse click that sends the keyboard back to the box it came from draws
// that box once, as a box holding a long text takes long to draw; while
// the message shows, the keyboard is on the button as after a key press.
void TestWindow::clickDrawsTheBoxItReturnsToOnce()
{
    box(Box::UnitPrice)->setText(u"¥59×2"_qs);
    box(Box::Quantity)->setText(u"3"_qs);
    box(Box::Rate)->setText(u"9"_qs);
    box(Box::UnitPrice)->setFocus();
    QWidget *focusBehindTheBox = nullptr;
    m_services->whileBoxShows = [&] { focusBehindTheBox = QApplication::focusWidget(); };
    auto settle = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    // Twice: drawing a focused box that was given a text may ask for it to
    // be drawn once more.
    settle();
    settle();
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    box(Box::UnitPrice)->installEventFilter(&counter);
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    settle();
    QCOMPARE(focusBehindTheBox, m_fixture->button());
    QCOMPARE(QApplication::focusWidget(), box(Box::UnitPrice));
    QCOMPARE(box(Box::UnitPrice)->selectedText(), u"¥59×2"_qs);
    QCOMPARE(counter.paints, 1);
}

// Each command runs once the click that chose it has been handled, the
// page or mail before the box.
void TestWindow::menuCommands()
{
    const QList<QAction *> actions = m_window->menuBar()->actions();
    QTest::mouseClick(m_window->menuBar(), Qt::LeftButton, {},
                      m_window->menuBar()->actionGeometry(actions[0]).center());
    QVERIFY(m_services->calls.isEmpty());
    QTRY_COMPARE(m_services->calls.size(), 3);
    QCOMPARE(m_services->calls[0].what, u"openWebPage"_qs);
    QCOMPARE(m_services->calls[1], RecordingServices::Call::announce(u"正在打开网页"_qs));
    QCOMPARE(m_services->calls[2].title, u"说明"_qs);

    m_services->calls.clear();
    QTest::mouseClick(m_window->menuBar(), Qt::LeftButton, {},
                      m_window->menuBar()->actionGeometry(actions[1]).center());
    QVERIFY(m_services->calls.isEmpty());
    QTRY_COMPARE(m_services->calls.size(), 3);
    QCOMPARE(m_services->calls[0].what, u"openDocument"_qs);
    QCOMPARE(m_services->calls[1], RecordingServices::Call::announce(u"正在打开邮件程序"_qs));
    QCOMPARE(m_services->calls[2].title, u"关于"_qs);

    // F1 asks for the instructions too.
    m_services->calls.clear();
    QTest::keyClick(box(Box::UnitPrice), Qt::Key_F1);
    QTRY_COMPARE(m_services->calls.size(), 3);
    QCOMPARE(m_services->calls[2].title, u"说明"_qs);
}

// The item under the pointer and the keyboard's item are drawn otherwise
// than the others; F10 and Alt enter the menu bar and leave it, Escape
// leaves it, Enter runs the command.
void TestWindow::menuBarShowsItsItems()
{
    QMenuBar *bar = m_window->menuBar();
    QVERIFY(!bar->isNativeMenuBar());
    const QList<QAction *> actions = bar->actions();
    const auto picture = [bar](QAction *action) {
        return bar->grab(bar->actionGeometry(action)).toImage();
    };
    const QImage plain[] = {picture(actions[0]), picture(actions[1])};
    const auto marked = [&](int index) { return picture(actions[index]) != plain[index]; };

    QWindow *window = m_window->windowHandle();
    QTest::mouseMove(window, bar->mapTo(m_window, bar->actionGeometry(actions[1]).center()));
    QTRY_VERIFY(marked(1));
    QVERIFY(!marked(0));
    QTest::mouseMove(window, box(Box::AmountSpent)->mapTo(m_window, QPoint(5, 5)));
    QTRY_VERIFY(!marked(1));

    QTest::keyClick(box(Box::UnitPrice), Qt::Key_F10);
    QVERIFY(bar->hasFocus());
    QVERIFY(marked(0) && !marked(1));
    QTest::keyClick(bar, Qt::Key_Right);
    QVERIFY(marked(1) && !marked(0));
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), box(Box::UnitPrice));
    QVERIFY(!marked(0) && !marked(1));
    QVERIFY(m_services->calls.isEmpty());

    QTest::keyClick(box(Box::UnitPrice), Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(bar->hasFocus());
    QVERIFY(marked(0));
    QTest::keyClick(bar, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), box(Box::UnitPrice));
    QTest::keyClick(box(Box::UnitPrice), Qt::Key_F10);
    QTest::keyClick(bar, Qt::Key_Return);
    QTRY_COMPARE(m_services->calls.size(), 3);
    QCOMPARE(m_services->calls[2].title, u"说明"_qs);
}

void TestWindow::labelClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releasedOutside");
    QTest::newRow("link label") << u"webLink"_qs << true << Qt::LeftButton << false;
    QTest::newRow("rate caption") << u"rateCaption"_qs << true << Qt::LeftButton << false;
    QTest::newRow("unit price caption") << u"Label1"_qs << false << Qt::LeftButton << false;
    QTest::newRow("amount caption") << u"Label3"_qs << false << Qt::LeftButton << false;
    QTest::newRow("discount caption") << u"Label5"_qs << false << Qt::LeftButton << false;
    QTest::newRow("required mark") << u"rateMark"_qs << false << Qt::LeftButton << false;
    // Like a button's, a click is the left button pressed and released on
    // the label.
    for (int index : {0, 1}) {
        const QByteArray label = index == 0 ? "link label" : "rate caption";
        QTest::newRow(label + ", released outside")
            << (index == 0 ? u"webLink"_qs : u"rateCaption"_qs) << false << Qt::LeftButton << true;
        QTest::newRow(label + ", right button") << (index == 0 ? u"webLink"_qs : u"rateCaption"_qs)
                                                << false << Qt::RightButton << false;
        QTest::newRow(label + ", middle button") << (index == 0 ? u"webLink"_qs : u"rateCaption"_qs)
                                                 << false << Qt::MiddleButton << false;
    }
}

// A click anywhere in a clickable label's box counts, not only on its text.
void TestWindow::labelClicks()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releasedOutside);
    box(Box::AmountSpent)->setText(u"5"_qs);
    QLabel *l = label(name.toLatin1().constData());
    QVERIFY(l);
    const QPoint corner(l->width() - 1, l->height() - 1);
    QTest::mousePress(l, button, {}, corner);
    QTest::mouseRelease(l, button, {}, releasedOutside ? corner + QPoint(1, 1) : corner);
    if (opens) {
        const QList<RecordingServices::Call> expected{
            RecordingServices::Call::openWebPage(
                QUrl(u"http://"_qs + buildconstants::wangzhi() + u"/?dz"_qs),
                Services::WindowShow::MinimizedWithFocus),
            RecordingServices::Call::announce(u"正在打开网页"_qs)};
        QCOMPARE(m_services->calls, expected);
    } else {
        QVERIFY(m_services->calls.isEmpty());
    }
    QCOMPARE(box(Box::AmountSpent)->text(), u"5"_qs);
}

void TestWindow::doubleClickOpensOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("link label") << u"webLink"_qs;
    QTest::newRow("rate caption") << u"rateCaption"_qs;
}

void TestWindow::doubleClickOpensOnce()
{
    QFETCH(QString, name);
    QLabel *l = label(name.toLatin1().constData());
    // What a double click delivers: a click, then a press that is also a
    // double click, then its release.
    QTest::mouseClick(l, Qt::LeftButton);
    QTest::mouseDClick(l, Qt::LeftButton);
    QTest::mouseRelease(l, Qt::LeftButton);
    QCOMPARE(m_services->calls.size(), 2);
    QCOMPARE(m_services->calls[0].what, u"openWebPage"_qs);
    QCOMPARE(m_services->calls[1].what, u"announce"_qs);
}

void TestWindow::linkLabelLooks()
{
    QLabel *link = label("webLink");
    QCOMPARE(link->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(link->toolTip(), buildconstants::wangzhi());
    QVERIFY(link->wordWrap());
    QCOMPARE(label("rateCaption")->cursor().shape(), Qt::ArrowCursor);
    for (QLabel *mark : m_fixture->requiredMarks())
        QCOMPARE(mark->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// The photograph is drawn at its own size; the highlight colour fills the rest.
void TestWindow::backgroundBeyondThePhoto()
{
    m_window->resize(700, 800);
    QWidget *client = m_window->centralWidget();
    QTRY_VERIFY(client->width() > 468 && client->height() > 640);
    const QImage shot = client->grab().toImage();
    const QImage photo(u":/dazhe/photo.jpg"_qs);
    const QColor highlight = client->palette().color(QPalette::Highlight);
    QCOMPARE(shot.pixelColor(469, 10), highlight);
    QCOMPARE(shot.pixelColor(10, 641), highlight);
    QCOMPARE(shot.pixelColor(client->width() - 1, client->height() - 1), highlight);
    // Away from the controls the picture shows unscaled.
    QCOMPARE(shot.pixelColor(460, 630).rgb(), photo.pixelColor(460, 630).rgb());
    QCOMPARE(shot.pixelColor(300, 500).rgb(), photo.pixelColor(300, 500).rgb());
}

DAZHE_TEST_MAIN(TestWindow)
#include "tst_window.moc"
