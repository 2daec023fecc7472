// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/language.h"
#include "app/largeblocks.h"
#include "app/qttexts.h"
#include "constants/buildconstants.h"
#include "widgets/chinesefont.h"

#include <QApplication>

namespace {

// Set on the application, not on the window, so that message boxes and
// menus have it too and a later desktop font still reaches every widget.
void keepChineseFace(chinesefont::Region region)
{
    const QFont font = QApplication::font();
    const QFont chinese = chinesefont::forChineseText(font, region);
    if (chinese != font)
        QApplication::setFont(chinese);
}

// Puts the face back whenever the desktop or a platform theme gives the
// application another font, before the widgets hear of that font. The
// face's own setting comes back here and changes nothing.
class ChineseFaceKeeper : public QObject
{
public:
    ChineseFaceKeeper(chinesefont::Region region, QObject *parent)
        : QObject(parent), m_region(region)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationFontChange)
            keepChineseFace(m_region);
        return false;
    }

private:
    chinesefont::Region m_region;
};

} // namespace

void setUpApplication()
{
    keepLargeBlocksOnTheHeap();
    QApplication::setApplicationName(QStringLiteral("dazhe"));
    QApplication::setApplicationVersion(buildconstants::versionText());
    QApplication::setDesktopFileName(buildconstants::applicationId());
    // The window speaks Simplified Chinese whatever the desktop's language,
    // but Traditional Chinese to a desktop that speaks that; so do Qt's own
    // texts, such as the boxes' context menu.
    const Language language = languageOf(QLocale::system());
    installTexts(language);
    const chinesefont::Region region = fontRegion(language);
    keepChineseFace(region);
    qApp->installEventFilter(new ChineseFaceKeeper(region, qApp));
}
