// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class MessageDialog;

// Makes Ctrl+C put the box on the clipboard: its title, prompt and button
// texts between dashed rules, as Windows' own message boxes copy
// themselves. Qt's message box does this on Windows alone, and copies the
// prompt as the box shows it, with the line breaks added to keep words
// whole; this copies the prompt as the program wrote it, everywhere.
void copyOnCtrlC(MessageDialog *box);
