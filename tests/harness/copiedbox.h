// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What Ctrl+C copies from a box titled 说明 with the prompt, whose one
// button is 确定, as the clipboard here gives it back.
QString copiedBox(const QString &prompt);
