// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What Ctrl+C copies from a box titled 说明 whose prompt is 第一行, CR LF,
// 第二行, and whose one button is 确定.
QString copiedBox();
