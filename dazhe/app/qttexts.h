// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/language.h"

// Installs the program's texts in the language (written in Simplified
// Chinese, they need none for it) and Qt's own texts, such as the boxes'
// context menu, in the same script: on Windows, whose Qt has no
// translations, from the program's resources; elsewhere from the Qt
// installation. Returns whether every one was found.
bool installTexts(Language language);
