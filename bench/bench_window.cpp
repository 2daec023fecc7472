// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on the offscreen platform, as a user drives it: typing,
// pasting a long number and clicking "计算", each up to the window having
// painted what changed. The counter "paints" is the number of paint events
// the boxes got in the timed part of each iteration: the drawing is in the
// time.
// Run: scripts/bench window
#include "harness/windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (counting && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

    bool counting = true;
    long paints = 0;
};

// The shown window with its six boxes and the button.
class Window
{
public:
    Window()
    {
        if (!m_fixture.show(true))
            qFatal("the window was never active");
        for (Box which : allBoxes)
            m_fixture.box(which)->installEventFilter(&m_paints);
        settle();
    }

    TextBox *box(Box which) const { return m_fixture.box(which); }
    QPushButton *calculate() const { return m_fixture.button(); }
    long paints() const { return m_paints.paints; }
    void countPaints(bool on) { m_paints.counting = on; }
    // The message boxes asked for; the results told to a screen reader are not.
    qsizetype messages() const
    {
        const auto &calls = m_fixture.services().calls;
        return std::count_if(calls.begin(), calls.end(), [](const RecordingServices::Call &call) {
            return call.what == QStringLiteral("messageBox");
        });
    }

    // Delivers what is queued, the repaints among it.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    WindowFixture m_fixture;
    PaintCounter m_paints;
};

// The number padded with zeros after its point to the given length, so it
// keeps its value.
QString longNumber(const QString &start, qsizetype length)
{
    QString text = start;
    if (!text.contains(u'.'))
        text += u'.';
    return text.leftJustified(length, u'0', true);
}

// What the six boxes hold when they all hold numbers, top to bottom: price,
// quantity, the amount they make, that amount at 8.5折 and its discount, the
// rate.
const QString boxNumbers[] = {
    QStringLiteral("19.99"), QStringLiteral("3"), QStringLiteral("59.97"),
    QStringLiteral("50.97"), QStringLiteral("9"), QStringLiteral("8.5"),
};

// Runs the setup untimed and uncounted, up to the window having painted.
template<typename Setup>
void untimed(benchmark::State &state, Window &window, Setup setup)
{
    state.PauseTiming();
    window.countPaints(false);
    setup();
    // Twice: drawing a focused box that was given a long text asks for it
    // to be drawn once more, which the timed click would otherwise pay.
    Window::settle();
    Window::settle();
    window.countPaints(true);
    state.ResumeTiming();
}

// The box holding the text, focused, the cursor at its end.
void startWith(benchmark::State &state, Window &window, QLineEdit *box, const QString &text)
{
    untimed(state, window, [&] {
        box->setText(text);
        box->setFocus();
        box->end(false);
    });
}

void setCounters(benchmark::State &state, const Window &window, long paintsBefore)
{
    state.counters["paints"] = benchmark::Counter(double(window.paints() - paintsBefore),
                                                  benchmark::Counter::kAvgIterations);
}

// Typing a price into the empty unit-price box, key by key.
void typePrice(benchmark::State &state)
{
    Window window;
    QLineEdit *box = window.box(Box::UnitPrice);
    const QString price = QStringLiteral("19.99");
    const long paintsBefore = window.paints();
    for (auto _ : state) {
        startWith(state, window, box, QString());
        for (QChar c : price) {
            QTest::keyClick(box, c.toLatin1());
            Window::settle();
        }
    }
    setCounters(state, window, paintsBefore);
    state.SetItemsProcessed(state.iterations() * price.size());
}
BENCHMARK(typePrice)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One more digit typed at the end of a box already holding state.range(0)
// characters: what each key costs once a long number is in.
void typeIntoLongBox(benchmark::State &state)
{
    Window window;
    QLineEdit *box = window.box(Box::AmountSpent);
    const QString start = longNumber(QStringLiteral("100"), state.range(0));
    const long paintsBefore = window.paints();
    for (auto _ : state) {
        startWith(state, window, box, start);
        QTest::keyClick(box, '7');
        Window::settle();
    }
    if (box->text().size() != start.size() + 1)
        state.SkipWithError("the typed digit did not arrive");
    setCounters(state, window, paintsBefore);
}
BENCHMARK(typeIntoLongBox)
    ->RangeMultiplier(100)
    ->Range(10, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Ctrl+V of a state.range(0)-character number into the empty amount box.
void pasteLongNumber(benchmark::State &state)
{
    Window window;
    QLineEdit *box = window.box(Box::AmountSpent);
    const QString number = longNumber(QStringLiteral("100"), state.range(0));
    QGuiApplication::clipboard()->setText(number);
    const long paintsBefore = window.paints();
    for (auto _ : state) {
        startWith(state, window, box, QString());
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        Window::settle();
    }
    if (box->text() != number)
        state.SkipWithError("the pasted number did not arrive whole");
    setCounters(state, window, paintsBefore);
    state.SetBytesProcessed(state.iterations() * number.size());
}
BENCHMARK(pasteLongNumber)
    ->RangeMultiplier(100)
    ->Range(1'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A click on "计算" with all six boxes holding state.range(0) characters:
// price × quantity into the amount box, then the amount due and the
// discount, up to the window having painted the results.
void calculateSixLongBoxes(benchmark::State &state)
{
    Window window;
    const qsizetype length = state.range(0);
    std::array<QString, 6> starts;
    for (std::size_t i = 0; i < starts.size(); ++i)
        starts[i] = longNumber(boxNumbers[i], length);
    // The keyboard where every click leaves it, so the first click does not
    // also pay for drawing the long box it takes the keyboard from.
    window.calculate()->setFocus(Qt::MouseFocusReason);
    Window::settle();
    const long paintsBefore = window.paints();
    for (auto _ : state) {
        untimed(state, window, [&] {
            for (std::size_t i = 0; i < std::size(allBoxes); ++i)
                window.box(allBoxes[i])->setText(starts[i]);
        });
        QTest::mouseClick(window.calculate(), Qt::LeftButton);
        Window::settle();
    }
    if (window.box(Box::UnitPrice)->text() != starts[0])
        state.SkipWithError("the unit-price box cut the number");
    else if (window.box(Box::AmountDue)->text() != QStringLiteral("50.9745")
             || window.messages() != 0)
        state.SkipWithError("the calculation did not give the amount due");
    setCounters(state, window, paintsBefore);
    state.SetBytesProcessed(state.iterations() * length * 6);
}
BENCHMARK(calculateSixLongBoxes)
    ->RangeMultiplier(10)
    ->Range(10, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A click on "计算" right after a text of a million characters was pasted
// into one box, the others holding a price, a quantity and a rate as typed:
// state.range(0) is the box, 0 to 5 from the top; state.range(1) what was
// pasted, 0 a long number and 1 the rule 满300减40， over and over. In a
// box of prices a rule is refused with a message; over the rate box the
// million characters are 125 000 tiers.
void calculateAfterLongPaste(benchmark::State &state)
{
    constexpr qsizetype length = 1'000'000;
    const Box pastedInto = allBoxes[state.range(0)];
    const bool rule = state.range(1) == 1;
    const QString typed[] = {QStringLiteral("19.99"), QStringLiteral("3"), {}, {}, {},
                             QStringLiteral("8.5")};
    const QString pasted = rule ? QStringLiteral("满300减40，").repeated(length / 8)
                                : longNumber(boxNumbers[state.range(0)], length);
    QGuiApplication::clipboard()->setText(pasted);
    Window window;
    TextBox *box = window.box(pastedInto);
    const long paintsBefore = window.paints();
    for (auto _ : state) {
        untimed(state, window, [&] {
            for (std::size_t i = 0; i < std::size(allBoxes); ++i)
                window.box(allBoxes[i])->setText(typed[i]);
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        });
        QTest::mouseClick(window.calculate(), Qt::LeftButton);
        Window::settle();
    }
    state.SetLabel(QStringLiteral("Text%1 %2")
                       .arg(state.range(0) + 1)
                       .arg(rule ? QStringLiteral("rule") : QStringLiteral("number"))
                       .toStdString());
    setCounters(state, window, paintsBefore);
}
// Each paste is laid out and drawn untimed, which takes far longer than
// the click: a few clicks suffice.
BENCHMARK(calculateAfterLongPaste)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();
    // A blinking cursor draws its box again twice a second, whatever is
    // being timed; over a long text that one drawing, landing in a timed part
    // by chance, outweighs many clicks.
    QApplication::setCursorFlashTime(0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
