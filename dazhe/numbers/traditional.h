// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Shop pages in Taiwan, Hong Kong and Macau write the same words in
// Traditional characters (滿300減40, 到手價, 人民幣). Every reading folds
// them to the Simplified forms first, here and only here, so that a word is
// written once, in Simplified characters, wherever it is read.
namespace numbers {

// The Simplified form of a Traditional character of the words shops write;
// every other character as it is.
QChar simplified(QChar c);

// The text with each character folded, one for one, so that every place in
// it is the same place in the text it came from.
QString simplified(QStringView text);
// Whether any character of the text folds: most texts typed (a plain
// number, Latin words) need no folded copy.
bool needsFolding(QStringView text);

} // namespace numbers
