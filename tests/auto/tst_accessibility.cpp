// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants/buildconstants.h"
#include "harness/windowfixture.h"
#include "widgets/clicklabel.h"
#include "widgets/textbox.h"
#include "widgets/textboxaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

// What a screen reader is told about the window's controls, and what it can
// do with them, as Qt's accessibility objects give it.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void onlyTextBoxesTellTheirOwn_data();
    void onlyTextBoxesTellTheirOwn();
    void boxesAreNamedByTheirCaptions_data();
    void boxesAreNamedByTheirCaptions();
    void boxTextIsOneRun_data();
    void boxTextIsOneRun();
    void qtLineEditRunsAreEmpty();
    void boxTextInterface();
    void focusMovesUntold();
    void button();
    void clickLabelsPress_data();
    void clickLabelsPress();
    void menuCommandsAnswerFirst_data();
    void menuCommandsAnswerFirst();

private:
    std::unique_ptr<WindowFixture> m_fixture;
    CalculatorWindow *m_window = nullptr;
};

void TestAccessibility::initTestCase()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_window = &m_fixture->window();
    QVERIFY(m_fixture->show());
}

void TestAccessibility::cleanupTestCase()
{
    m_fixture.reset();
}

void TestAccessibility::init()
{
    m_fixture->services().calls.clear();
}

void TestAccessibility::onlyTextBoxesTellTheirOwn_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("role");
    const int editable = QAccessible::EditableText;
    QTest::newRow("the window's box") << u"window's box"_qs << true << editable;
    QTest::newRow("another text box") << u"text box"_qs << true << editable;
    QTest::newRow("a line edit in the window") << u"line edit"_qs << false << editable;
    QTest::newRow("an input dialog's line edit") << u"input dialog"_qs << false << editable;
    // Qt tells the spin box's value, and of its line edit only a plain widget.
    QTest::newRow("a spin box's line edit") << u"spin box"_qs << false << int(QAccessible::Client);
}

// The program's interface is the text boxes' alone: every other line edit in
// the process, Qt's own dialogs' among them, tells what Qt tells of it.
void TestAccessibility::onlyTextBoxesTellTheirOwn()
{
    QFETCH(QString, edit);
    QFETCH(bool, own);
    QFETCH(int, role);
    const int editable = QAccessible::EditableText;
    QWidget *client = m_window->centralWidget();
    std::unique_ptr<QWidget> made;
    QLineEdit *lineEdit = nullptr;
    if (edit == u"window's box"_qs) {
        lineEdit = m_fixture->box(Box::UnitPrice);
        QVERIFY(qobject_cast<TextBox *>(lineEdit));
    } else if (edit == u"text box"_qs) {
        made = std::make_unique<TextBox>(client);
        lineEdit = static_cast<QLineEdit *>(made.get());
    } else if (edit == u"line edit"_qs) {
        made = std::make_unique<QLineEdit>(client);
        lineEdit = static_cast<QLineEdit *>(made.get());
    } else if (edit == u"spin box"_qs) {
        auto *spinBox = new QSpinBox(client);
        made.reset(spinBox);
        lineEdit = spinBox->findChild<QLineEdit *>();
    } else {
        auto *dialog = new QInputDialog(m_window);
        made.reset(dialog);
        dialog->setInputMode(QInputDialog::TextInput);
        lineEdit = dialog->findChild<QLineEdit *>();
    }
    QVERIFY(lineEdit);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(lineEdit);
    QVERIFY(iface);
    QCOMPARE(iface->object(), lineEdit);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->textInterface() != nullptr, role == editable);
    QCOMPARE(dynamic_cast<TextBoxAccessible *>(iface) != nullptr, own);
}

void TestAccessibility::boxesAreNamedByTheirCaptions_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("required");
    QTest::newRow("unit price") << Box::UnitPrice << u"单价"_qs << u"单价："_qs << true;
    QTest::newRow("quantity") << Box::Quantity << u"数量"_qs << u"数量："_qs << true;
    QTest::newRow("amount spent") << Box::AmountSpent << u"消费金额"_qs << u"消费金额："_qs
                                  << false;
    QTest::newRow("amount due") << Box::AmountDue << u"应收金额"_qs << u"应收金额："_qs << false;
    QTest::newRow("discount") << Box::Discount << u"折扣金额"_qs << u"折扣金额："_qs << false;
    QTest::newRow("rate") << Box::Rate << u"几折"_qs << u"几折："_qs << true;
}

void TestAccessibility::boxesAreNamedByTheirCaptions()
{
    QFETCH(Box, box);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, required);
    TextBox *edit = m_fixture->box(box);
    QVERIFY(edit);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // The red mark beside a box is told as the box's description.
    QCOMPARE(iface->text(QAccessible::Description), required ? u"必填"_qs : QString());
    // The caption is the box's label, so readers can relate the two.
    bool labelled = false;
    const auto relations = iface->relations(QAccessible::Label);
    for (const auto &[other, relation] : relations)
        labelled = labelled || other->text(QAccessible::Name) == caption;
    QVERIFY(labelled);
}

void TestAccessibility::boxTextIsOneRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("end");
    QTest::newRow("100 at its start") << u"100"_qs << 0 << 3;
    QTest::newRow("100 in the middle") << u"100"_qs << 1 << 3;
    QTest::newRow("100 at its last digit") << u"100"_qs << 2 << 3;
    QTest::newRow("100 at its end") << u"100"_qs << 3 << 3;
    QTest::newRow("8") << u"8"_qs << 0 << 1;
    QTest::newRow("empty") << QString() << 0 << 0;
    QTest::newRow("Chinese") << u"八五折"_qs << 1 << 3;
}

// Screen readers build what they speak of a box from its runs of text
// attributes: a box tells its whole text as one run, from any offset in it.
void TestAccessibility::boxTextIsOneRun()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, end);
    TextBox *edit = m_fixture->box(Box::AmountSpent);
    QVERIFY(edit);
    edit->setText(text);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(iface);
    QAccessibleTextInterface *textInterface = iface->textInterface();
    QVERIFY(textInterface);
    int start = -1;
    int stop = -1;
    QCOMPARE(textInterface->attributes(offset, &start, &stop), QString());
    QCOMPARE(start, 0);
    QCOMPARE(stop, end);
    QCOMPARE(textInterface->text(start, stop), text);
}

// The reason for the boxes' own runs: Qt's line edit still gives runs of
// length zero. When this fails, Qt tells the runs right by itself, and the
// text box's own interface can leave them to Qt.
void TestAccessibility::qtLineEditRunsAreEmpty()
{
    QLineEdit edit(u"59.97"_qs, m_window->centralWidget());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&edit);
    QVERIFY(iface && iface->textInterface());
    QVERIFY(!dynamic_cast<TextBoxAccessible *>(iface));
    int start = -1;
    int stop = -1;
    iface->textInterface()->attributes(2, &start, &stop);
    QCOMPARE(start, 2);
    QCOMPARE(stop, 2);
}

// The rest of what a box tells and takes is a line edit's.
void TestAccessibility::boxTextInterface()
{
    TextBox *edit = m_fixture->box(Box::UnitPrice);
    QVERIFY(edit);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(iface);
    QVERIFY(iface->state().editable);
    QVERIFY(iface->state().focusable);
    QVERIFY(iface->state().selectableText);
    QVERIFY(!iface->state().passwordEdit);

    iface->setText(QAccessible::Value, u"12.5"_qs);
    QCOMPARE(edit->text(), u"12.5"_qs);
    QCOMPARE(iface->text(QAccessible::Value), u"12.5"_qs);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 4);
    QCOMPARE(text->text(1, 3), u"2."_qs);

    text->setSelection(0, 1, 3);
    QCOMPARE(edit->selectedText(), u"2."_qs);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->setCursorPosition(2);
    QCOMPARE(text->cursorPosition(), 2);
    // -2 is the cursor's offset.
    QCOMPARE(text->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), u"."_qs);
    QCOMPARE(std::pair(start, end), std::pair(2, 3));

    // Each character's place on the screen, and back from it.
    QRect previous;
    for (int offset = 0; offset < 4; ++offset) {
        const QRect rect = text->characterRect(offset);
        QVERIFY2(!rect.isEmpty(), qPrintable(QString::number(offset)));
        QVERIFY(previous.isNull() || rect.left() >= previous.right());
        QCOMPARE(text->offsetAtPoint(QPoint(rect.left(), rect.center().y())), offset);
        QCOMPARE(text->offsetAtPoint(QPoint(rect.right() + 1, rect.center().y())), offset + 1);
        previous = rect;
    }
    QVERIFY(text->characterRect(4).isNull());

    QAccessibleEditableTextInterface *editable = iface->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(0, 2, u"7"_qs);
    QCOMPARE(edit->text(), u"7.5"_qs);
    editable->insertText(1, u"0"_qs);
    QCOMPARE(edit->text(), u"70.5"_qs);
    editable->deleteText(2, 4);
    QCOMPARE(edit->text(), u"70"_qs);

    edit->setEchoMode(QLineEdit::Password);
    QVERIFY(iface->state().passwordEdit);
    QCOMPARE(iface->text(QAccessible::Value), u"**"_qs);
    QCOMPARE(text->text(0, 2), QString());
    QCOMPARE(text->textAtOffset(0, QAccessible::CharBoundary, &start, &end), QString());
    QCOMPARE(std::pair(start, end), std::pair(-1, -1));
    edit->setEchoMode(QLineEdit::Normal);
    edit->clear();
}

// What a box does to its selection as Tab leaves or enters it is not told:
// the box is told whole once it has the focus, selection and all.
void TestAccessibility::focusMovesUntold()
{
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QLineEdit *left = m_fixture->box(Box::UnitPrice);
    QLineEdit *entered = m_fixture->box(Box::Quantity);
    left->setText(u"100"_qs);
    entered->setText(u"8"_qs);
    left->setFocus(Qt::TabFocusReason);
    left->selectAll();
    QList<std::pair<QLineEdit *, bool>> told; // a box whose selection changed, told or not
    for (QLineEdit *edit : {left, entered}) {
        connect(edit, &QLineEdit::selectionChanged, this, [&told, edit] {
            told.append({edit, QAccessible::queryAccessibleInterface(edit)->isValid()});
        });
    }
    QTest::keyClick(left, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), entered);
    const QList<std::pair<QLineEdit *, bool>> expected{{left, false}, {entered, false}};
    QCOMPARE(told, expected);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(entered);
    QVERIFY(iface->isValid());
    QVERIFY(iface->state().focused);
    QCOMPARE(iface->textInterface()->selectionCount(), 1);
    QVERIFY(QAccessible::queryAccessibleInterface(left)->isValid());
    for (QLineEdit *edit : {left, entered}) {
        disconnect(edit, &QLineEdit::selectionChanged, this, nullptr);
        edit->clear();
    }
}

void TestAccessibility::button()
{
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(m_fixture->button());
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), u"计算"_qs);
}

void TestAccessibility::clickLabelsPress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("labelFor");
    QTest::newRow("link label") << u"webLink"_qs << int(QAccessible::Link) << QString();
    QTest::newRow("rate caption") << u"rateCaption"_qs << int(QAccessible::StaticText)
                                  << u"几折"_qs;
}

// Either clickable label is pressed through its action, as a click; neither
// takes the keyboard focus.
void TestAccessibility::clickLabelsPress()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, labelFor);
    ClickLabel *label = m_window->findChild<ClickLabel *>(name);
    QVERIFY(label);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), label->text());
    QVERIFY(!iface->state().focusable);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);

    QString labelled;
    const auto relations = iface->relations(QAccessible::Labelled);
    for (const auto &[other, relation] : relations)
        labelled = other->text(QAccessible::Name);
    QCOMPARE(labelled, labelFor);

    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    const QList<RecordingServices::Call> expected{
        RecordingServices::Call::openWebPage(
            QUrl(u"http://"_qs + buildconstants::wangzhi() + u"/?dz"_qs),
            Services::WindowShow::MinimizedWithFocus),
        RecordingServices::Call::announce(u"正在打开网页"_qs)};
    QCOMPARE(m_fixture->services().calls, expected);
}

void TestAccessibility::menuCommandsAnswerFirst_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("title");
    QTest::newRow("说明") << 0 << u"openWebPage"_qs << u"说明"_qs;
    QTest::newRow("关于") << 1 << u"openDocument"_qs << u"关于"_qs;
}

// Pressing a menu command returns before the command runs, so a reader
// waits on no box; the command then runs in its own order.
void TestAccessibility::menuCommandsAnswerFirst()
{
    QFETCH(int, item);
    QFETCH(QString, first);
    QFETCH(QString, title);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_window->menuBar());
    QVERIFY(bar);
    QAccessibleInterface *command = bar->child(item);
    QVERIFY(command);
    QCOMPARE(command->text(QAccessible::Name), title);
    command->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(m_fixture->services().calls.isEmpty());
    QTRY_COMPARE(m_fixture->services().calls.size(), 3);
    QCOMPARE(m_fixture->services().calls[0].what, first);
    QCOMPARE(m_fixture->services().calls[1].what, u"announce"_qs);
    QCOMPARE(m_fixture->services().calls[2].what, u"messageBox"_qs);
    QCOMPARE(m_fixture->services().calls[2].title, title);
}

DAZHE_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
