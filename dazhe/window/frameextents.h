// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame the window manager will put around a top-level widget, asked
// before the widget is shown where the window system can tell it then;
// nothing where it cannot or does not answer. Where it asks, it creates the
// native window.
std::optional<QMargins> frameExtentsAhead(QWidget *window);
