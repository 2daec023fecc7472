// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/twips.h"

#include <utility>
#include <vector>

class QWidget;

// The controls of the client area with their boxes as the form gives them.
// Placing them measures what each one's text needs in the desktop's font
// and puts them all at the smallest scale at which everything fits: at the
// usual 9 to 11 pt exactly as drawn.
class ControlPlacer
{
public:
    explicit ControlPlacer(QWidget *client) : m_client(client) {}

    // Where the controls go.
    QWidget *client() const { return m_client; }

    void add(QWidget *control, form::Twips box);

    // Places every control and returns the scale used.
    double place();

private:
    QWidget *m_client;
    std::vector<std::pair<QWidget *, form::Twips>> m_controls;
};
