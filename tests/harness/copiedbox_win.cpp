// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "harness/copiedbox.h"

// Qt's own copy: the prompt as the box shows it, each button followed by
// three spaces.
QString copiedBox()
{
    return u"---------------------------\n说明\n---------------------------\n"
           u"第一行\n第二行\n---------------------------\n确定   \n"
           u"---------------------------\n"_qs;
}
