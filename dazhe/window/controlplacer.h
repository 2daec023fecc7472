// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/twips.h"

#include <QByteArray>
#include <QRect>

#include <utility>
#include <vector>

class QWidget;
struct Prefit;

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

    // Places every control: as the prefit has them where the key is its
    // key, else measured.
    struct Placed
    {
        double scale;
        bool asPrefit;
    };
    Placed place(const Prefit *prefit = nullptr);

    // What the controls' measures depend on, found without laying out any
    // of their texts: each one's kind, text, font and style, the metrics of
    // every character of the texts in those fonts, and the identity of the
    // font files that draw them.
    QByteArray key() const;

    // Where the controls are, in the order they were added.
    std::vector<QRect> places() const;

private:
    QWidget *m_client;
    std::vector<std::pair<QWidget *, form::Twips>> m_controls;
};
