// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

// The texts the information commands hand to the platform and show, built
// from the maker's web host and e-mail address.
namespace commands {

QUrl webPage();     // the maker's web page
QString mailLink(); // a new e-mail to the maker
QString instructionsPrompt();
QString instructionsTitle();
QString aboutPrompt();
QString aboutTitle();

} // namespace commands
