// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "harness/recordingservices.h"
#include "harness/testmain.h"
#include "window/calculatorwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The calculator's window with services that record what its handlers ask
// for, and its controls found by their object names. Suites that use it run
// under DAZHE_TEST_MAIN.
class WindowFixture
{
public:
    WindowFixture() : m_window(m_services) {}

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

    QLineEdit *box(const char *name) const
    {
        return m_window.findChild<QLineEdit *>(QLatin1StringView(name));
    }

    QPushButton *button() const
    {
        return m_window.findChild<QPushButton *>(QStringLiteral("Command1"));
    }

    // The labels of an array share one name and are told apart by "index".
    QList<QLabel *> labels(const char *name) const
    {
        return m_window.findChildren<QLabel *>(QLatin1StringView(name));
    }

    QLabel *label(const char *name, int index = -1) const
    {
        for (QLabel *found : labels(name)) {
            if (index < 0 || found->property("index").toInt() == index)
                return found;
        }
        return nullptr;
    }

private:
    RecordingServices m_services;
    CalculatorWindow m_window;
};
