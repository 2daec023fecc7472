// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The lines of the window's texts and of the message boxes break only at
// spaces and after Chinese punctuation, as words are told apart there: never
// inside a web address ("Http://" from its host) nor inside a Chinese phrase
// (希望 / 大家喜欢, 计算已停 / 止。), where the line breaking rules would.
namespace wholewords {

// The pieces of the text a line may break between, in order; each keeps the
// spaces that follow it, so together they are the text again.
QStringList pieces(const QString &text);

// The text broken into lines, joined by "\n", each as many whole pieces as
// fit in the width by the given measure; a piece wider than that has a line
// of its own. Spaces where a line breaks are dropped, as in any wrapped text.
QString wrap(const QString &text, int width, const std::function<int(QStringView)> &advance);

} // namespace wholewords
