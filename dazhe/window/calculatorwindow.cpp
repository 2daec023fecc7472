// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/calculatorwindow.h"

#include "commands/commands.h"
#include "constants/buildconstants.h"
#include "widgets/backdrop.h"
#include "widgets/clicklabel.h"
#include "widgets/menubarfeedback.h"
#include "widgets/photograph.h"
#include "widgets/textbox.h"
#include "widgets/wholewordlabel.h"
#include "window/frameextents.h"
#include "window/prefit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

using form::Twips;

namespace {

TextBox *addTextBox(ControlPlacer &form, const char *name, Twips box)
{
    auto *edit = new TextBox(form.client());
    edit->setObjectName(QLatin1StringView(name));
    form.add(edit, box);
    return edit;
}

template<typename Label>
Label *addLabel(ControlPlacer &form, Label *label, const char *name, Twips box)
{
    label->setObjectName(QLatin1StringView(name));
    form.add(label, box);
    return label;
}

QLabel *addCaption(ControlPlacer &form, const QString &text, const char *name, Twips box)
{
    return addLabel(form, new QLabel(text, form.client()), name, box);
}

// A red "(*必填)" mark beside a box the calculation needs.
void addRequiredMark(ControlPlacer &form, const char *name, Twips box)
{
    auto *mark = new QLabel(CalculatorWindow::tr("(*必填)"), form.client());
    QPalette palette = mark->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    mark->setPalette(palette);
    addLabel(form, mark, name, box);
}

} // namespace

CalculatorWindow::CalculatorWindow(Services &services, const Prefit *prefit, QWidget *parent)
    : QMainWindow(parent), m_services(services), m_prefit(prefit)
{
    setObjectName(QStringLiteral("dazhe"));
    setWindowTitle(buildconstants::applicationTitle());
    createMenus();
    giveMenuBarFeedback(this);
    m_client = new Backdrop(photograph(), this);
    setCentralWidget(m_client);
    createControls(m_client);
    fitForm();
    setKeyboardOrder();
    describeForAccessibility();
}

namespace {

// Where a window, frame included, of the given size goes: centred, and
// where it is larger than the screen, its top-left corner, and so its title
// and menu bar, on the screen (it runs off the right and bottom).
QPoint centredOn(const QRect &available, const QSize &size)
{
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
    return {std::max(centred.left(), available.left()), std::max(centred.top(), available.top())};
}

const QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

// The window starts at its full size on any screen, as a fixed-size form
// does (adjustSize() would cut it to two thirds of a small screen). It is
// centred with its frame where the window manager tells the frame's size
// before the window is shown, so that it appears where it stays. Elsewhere
// the frame is not known before the window is on the screen, so it is
// centred without it first, and with it once the window is first exposed.
void CalculatorWindow::showCentred()
{
    resize(sizeHint());
    m_formSize = size();
    if (const QScreen *screen = screenOf(this)) {
        const QRect available = screen->availableGeometry();
        // Placed before asking for the frame, which makes the native window:
        // made where it goes, it is not moved after, and a move would cost
        // the window system's round trips for where the window then is.
        setGeometry(QRect(centredOn(available, size()), size()));
        if (const std::optional<QMargins> frame = frameExtentsAhead(this)) {
            const QRect framed(centredOn(available, size().grownBy(*frame))
                                   + QPoint(frame->left(), frame->top()),
                               size());
            if (framed != geometry())
                setGeometry(framed);
        }
    }
    show();
    m_unitPrice->setFocus(Qt::OtherFocusReason);
    QWindow *handle = windowHandle();
    if (handle && handle->isExposed())
        centreFrame();
    else if (handle)
        handle->installEventFilter(this);
}

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        centreFrame();
    }
    return QMainWindow::eventFilter(watched, event);
}

// A move places the frame; a frame centred already stays.
void CalculatorWindow::centreFrame()
{
    const QScreen *screen = screenOf(this);
    const QRect frame = frameGeometry();
    if (!screen || frame.size() == size())
        return;
    const QPoint centred = centredOn(screen->availableGeometry(), frame.size());
    if (frame.topLeft() != centred)
        move(centred);
}

// A platform theme may set its own font or style once the event loop runs,
// and the desktop may change them at any time: the form is fitted again so
// that nothing is cut. The controls have their new font by the time the
// window hears of it.
void CalculatorWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitForm();
}

// On the screen the window takes the form's new size, or keeps a larger one
// that the user gave it.
void CalculatorWindow::fitForm()
{
    if (!m_form)
        return;
    const ControlPlacer::Placed placed = m_form->place(m_prefit);
    m_client->setScale(placed.scale);
    if (placed.asPrefit)
        m_client->knowRangeBehind(m_client->labelPlaces(), placed.scale, m_prefit->behindLabels);
    if (!isVisible())
        return;
    const bool atFormSize = size() == m_formSize;
    m_formSize = sizeHint();
    resize(atFormSize ? m_formSize : size().expandedTo(m_formSize));
}

FittedForm CalculatorWindow::fittedForm() const
{
    return {m_form->key(), m_client->scale(), m_form->places(), m_client->behindLabels()};
}

void CalculatorWindow::createMenus()
{
    QAction *shuoming = menuBar()->addAction(tr("说明"));
    shuoming->setObjectName(QStringLiteral("shuoming"));
    shuoming->setShortcut(QKeySequence::HelpContents);
    // Queued, so that whoever triggered a command (a screen reader over the
    // accessibility bus among them) has its answer before the modal box opens.
    connect(
        shuoming, &QAction::triggered, this, [this] { commands::showInstructions(m_services); },
        Qt::QueuedConnection);

    QAction *guanyu = menuBar()->addAction(tr("关于"));
    guanyu->setObjectName(QStringLiteral("guanyu"));
    connect(
        guanyu, &QAction::triggered, this, [this] { commands::showAbout(m_services); },
        Qt::QueuedConnection);
}

// Top to bottom, as the form lists them.
void CalculatorWindow::createControls(Backdrop *client)
{
    ControlPlacer &form = m_form.emplace(client);
    m_unitPrice = addTextBox(form, "Text1", {1560, 240, 1695, 375});
    addRequiredMark(form, "unitPriceMark", {3480, 240, 735, 255}); // the form's Label7, index 1
    addCaption(form, tr("单价："), "Label1", {360, 330, 540, 180})->setBuddy(m_unitPrice);
    m_quantity = addTextBox(form, "Text2", {1560, 780, 1695, 375});
    addRequiredMark(form, "quantityMark", {3480, 840, 735, 255}); // the form's Label7, index 2
    addCaption(form, tr("数量："), "Label2", {360, 870, 540, 180})->setBuddy(m_quantity);
    m_amountSpent = addTextBox(form, "Text3", {1560, 1320, 1695, 375});
    addCaption(form, tr("消费金额："), "Label3", {360, 1410, 900, 180})->setBuddy(m_amountSpent);
    m_amountDue = addTextBox(form, "Text4", {1560, 1860, 1695, 375});
    addCaption(form, tr("应收金额："), "Label4", {360, 1950, 900, 180})->setBuddy(m_amountDue);
    m_discount = addTextBox(form, "Text5", {1560, 2400, 1695, 375});
    // The form's Label5 is an array of this one caption, index 0.
    addCaption(form, tr("折扣金额："), "Label5", {360, 2490, 900, 180})->setBuddy(m_discount);
    m_rate = addTextBox(form, "Text6", {1560, 2880, 1695, 375});
    connect(m_rate, &QLineEdit::textChanged, this, &CalculatorWindow::rateChanged);
    addRequiredMark(form, "rateMark", {3480, 2880, 735, 255}); // the form's Label7, index 0
    // The rate's caption opens the web page too (the form's Label6, index 1).
    auto *rateCaption = new ClickLabel(tr("几折："), client);
    rateCaption->setBuddy(m_rate);
    addLabel(form, rateCaption, "rateCaption", {360, 2970, 900, 180});

    m_calculate = new QPushButton(tr("计算"), client);
    m_calculate->setObjectName(QStringLiteral("Command1"));
    // Enter presses the focused button as Space does, as on Windows; outside
    // a dialog the button never becomes a default button, so Enter in a box
    // still does nothing.
    m_calculate->setAutoDefault(true);
    // A click gives it the keyboard once it is made, not as the mouse button
    // goes down: the pressed button is drawn at once, and with it the box
    // that lost the keyboard, so a box the keyboard then goes back to would
    // be drawn twice a click (QLineEdit measures all of its text each time
    // it is drawn, about 0.1 s for 10^6 characters).
    m_calculate->setFocusPolicy(Qt::TabFocus);
    form.add(m_calculate, {1920, 3480, 1335, 375});
    connect(m_calculate, &QPushButton::clicked, this, &CalculatorWindow::calculateClicked);

    m_webLink = new WholeWordLabel(
        tr("来自：Http://%1   希望大家喜欢").arg(buildconstants::wangzhi()), client);
    m_webLink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_webLink->setCursor(Qt::CrossCursor);
    m_webLink->setToolTip(buildconstants::wangzhi());
    // The form's Label6, index 0.
    addLabel(form, m_webLink, "webLink", {360, 4080, 2175, 855});

    for (ClickLabel *link : {rateCaption, m_webLink})
        connect(link, &ClickLabel::clicked, this, [this] { commands::openWebPage(m_services); });
}

// The rate box comes after the button, as the form was drawn.
void CalculatorWindow::setKeyboardOrder()
{
    QWidget *const order[] = {m_unitPrice, m_quantity,  m_amountSpent, m_amountDue,
                              m_discount,  m_calculate, m_rate};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Screen readers name each box by its caption, without the colon.
void CalculatorWindow::describeForAccessibility()
{
    const std::pair<TextBox *, QString> names[] = {
        {m_unitPrice, tr("单价")},       {m_quantity, tr("数量")},
        {m_amountSpent, tr("消费金额")}, {m_amountDue, tr("应收金额")},
        {m_discount, tr("折扣金额")},    {m_rate, tr("几折")},
    };
    for (const auto &[edit, name] : names)
        edit->setAccessibleName(name);
    // What the red marks beside them show.
    for (TextBox *required : {m_unitPrice, m_quantity, m_rate})
        required->setAccessibleDescription(requiredText());
    m_webLink->setAccessibleDescription(tr("打开网页 http://%1").arg(buildconstants::wangzhi()));
}

// The boxes show what the calculation wrote before any message about it, so
// a step that failed is seen against the results of the steps before it.
void CalculatorWindow::calculateClicked()
{
    m_calculate->setFocus(Qt::MouseFocusReason);
    calculation::BoxTexts texts = boxTexts();
    const calculation::CalculateReport report = calculation::calculate(texts);
    showBoxTexts(texts);
    showRateReading(report.reading.text());
    commands::reportCalculation(report, texts, m_services);
    focusAfterMessage(report);
}

TextBox *CalculatorWindow::boxOf(calculation::Box box) const
{
    switch (box) {
    case calculation::Box::UnitPrice:
        return m_unitPrice;
    case calculation::Box::Quantity:
        return m_quantity;
    case calculation::Box::AmountSpent:
        return m_amountSpent;
    case calculation::Box::AmountDue:
        return m_amountDue;
    case calculation::Box::Discount:
        return m_discount;
    case calculation::Box::Rate:
        break;
    }
    return m_rate;
}

// Once a message is closed the keyboard is where it asks the user to go: in
// the rate box it asks for, on the part of a box that could not be read, or in
// the first box of those an offer over the quantity needs that is empty.
// After the warning and after results it stays on the button.
void CalculatorWindow::focusAfterMessage(const calculation::CalculateReport &report)
{
    switch (report.outcome) {
    case calculation::CalculateOutcome::RateMissing:
        m_rate->setFocus(Qt::OtherFocusReason);
        break;
    case calculation::CalculateOutcome::Unreadable: {
        // Where the part is not known, the whole text is to be written again.
        TextBox *box = boxOf(report.box);
        box->setFocus(Qt::OtherFocusReason);
        // Not selectAll(), which lays the whole text out again.
        if (report.unreadLength > 0)
            box->setSelection(int(report.unreadFrom), int(report.unreadLength));
        else
            box->setSelection(0, int(box->text().size()));
        break;
    }
    case calculation::CalculateOutcome::QuantityMissing:
        (m_unitPrice->text().isEmpty() ? m_unitPrice : m_quantity)->setFocus(Qt::OtherFocusReason);
        break;
    case calculation::CalculateOutcome::Calculated:
    case calculation::CalculateOutcome::ArithmeticError:
        break;
    }
}

QString CalculatorWindow::requiredText()
{
    return tr("必填");
}

// The rate box tells how its text was read, to the eye (its tool tip, and
// What's This on Shift+F1 from the keyboard) and to a screen reader (its
// description), while it holds the text that was read.
void CalculatorWindow::showRateReading(const QString &reading)
{
    if (QToolTip::isVisible() && !m_rate->toolTip().isEmpty()
        && QToolTip::text() == m_rate->toolTip())
        QToolTip::hideText();
    m_readRate = reading.isEmpty() ? std::nullopt : std::optional(m_rate->text());
    m_rate->setToolTip(reading);
    m_rate->setWhatsThis(reading);
    m_rate->setAccessibleDescription(reading.isEmpty() ? requiredText()
                                                       : requiredText() + tr("。") + reading);
}

// A reading belongs to the text it was made from.
void CalculatorWindow::rateChanged(const QString &text)
{
    if (m_readRate && text != *m_readRate)
        showRateReading({});
}

calculation::BoxTexts CalculatorWindow::boxTexts() const
{
    return {m_unitPrice->text(), m_quantity->text(), m_amountSpent->text(),
            m_amountDue->text(), m_discount->text(), m_rate->text()};
}

// Only the boxes whose text changed are written, so the others keep their
// cursor and undo history. A written box shows the start of its text, where
// a long number's leading digits, point and sign are.
void CalculatorWindow::showBoxTexts(const calculation::BoxTexts &texts)
{
    const std::pair<TextBox *, const QString *> boxes[] = {
        {m_unitPrice, &texts.unitPrice},     {m_quantity, &texts.quantity},
        {m_amountSpent, &texts.amountSpent}, {m_amountDue, &texts.amountDue},
        {m_discount, &texts.discount},       {m_rate, &texts.rate},
    };
    for (const auto &[edit, text] : boxes) {
        if (edit->text() != *text) {
            edit->setText(*text);
            edit->setCursorPosition(0);
        }
    }
}
