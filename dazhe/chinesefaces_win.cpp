#include "chinesefaces.h"

#include <QApplication>
#include <QFont>

// Outside China the dialog font (Segoe UI) has no Chinese, and Qt's own
// fallback there tries a Japanese face first, which draws the captions in
// Japanese glyph forms. The default font takes its Chinese from the
// Simplified Chinese faces that every Windows has instead.
void preferChineseFaces()
{
    QFont::insertSubstitutions(QApplication::font().family(),
                               {QStringLiteral("Microsoft YaHei UI"),
                                QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
}
