// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "harness/recordingservices.h"
#include "harness/testmain.h"
#include "widgets/textbox.h"
#include "window/calculatorwindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The window's six boxes by what they hold, top to bottom.
enum class Box { UnitPrice, Quantity, AmountSpent, AmountDue, Discount, Rate };
inline constexpr Box allBoxes[] = {Box::UnitPrice, Box::Quantity, Box::AmountSpent,
                                   Box::AmountDue, Box::Discount, Box::Rate};

// A box of a calculator window, found by the form's names, Text1 to Text6
// from the top; and its 计算 button.
inline TextBox *boxIn(const CalculatorWindow &window, Box which)
{
    return window.findChild<TextBox *>(QStringLiteral("Text") + QString::number(int(which) + 1));
}

inline QPushButton *buttonIn(const CalculatorWindow &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("Command1"));
}

// The calculator's window with services that record what its handlers ask
// for, and its controls found by their object names. Suites that use it run
// under DAZHE_TEST_MAIN.
class WindowFixture
{
public:
    // The form fitted at start, or as the prefit has it where that fits.
    explicit WindowFixture(const Prefit *prefit = nullptr) : m_window(m_services, prefit) {}

    CalculatorWindow &window() { return m_window; }
    RecordingServices &services() { return m_services; }
    const RecordingServices &services() const { return m_services; }

    // Shows the window as the program starts it and waits until it is on the
    // screen, and when asked until it has the keyboard.
    [[nodiscard]] bool show(bool active = false)
    {
        m_window.showCentred();
        if (!active)
            return QTest::qWaitForWindowExposed(&m_window);
        QApplication::setActiveWindow(&m_window);
        return QTest::qWaitForWindowActive(&m_window);
    }

    TextBox *box(Box which) const { return boxIn(m_window, which); }
    QPushButton *button() const { return buttonIn(m_window); }

    QLabel *label(const char *name) const
    {
        return m_window.findChild<QLabel *>(QLatin1StringView(name));
    }

    // The red "(*必填)" beside the unit price, the quantity and the rate.
    QList<QLabel *> requiredMarks() const
    {
        return {label("unitPriceMark"), label("quantityMark"), label("rateMark")};
    }

private:
    RecordingServices m_services;
    CalculatorWindow m_window;
};
