#include "startup.h"

#include "appicon.h"
#include "commands/buildconstants.h"
#include "qttexts.h"
#include "widgets/chinesefont.h"

#include <QApplication>

namespace {

// Set on the application, not on the window, so that message boxes and
// menus have it too and a later desktop font still reaches every widget.
void keepChineseFace()
{
    const QFont font = QApplication::font();
    const QFont chinese = chinesefont::forChineseText(font);
    if (chinese != font)
        QApplication::setFont(chinese);
}

// Puts the face back whenever the desktop or a platform theme gives the
// application another font, before the widgets hear of that font. The
// face's own setting comes back here and changes nothing.
class ChineseFaceKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationFontChange)
            keepChineseFace();
        return false;
    }
};

} // namespace

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("dazhe"));
    QApplication::setApplicationVersion(buildconstants::versionText());
    QApplication::setDesktopFileName(buildconstants::applicationId());
    QApplication::setWindowIcon(applicationIcon());
    keepChineseFace();
    qApp->installEventFilter(new ChineseFaceKeeper(qApp));

    // The window speaks Simplified Chinese whatever the desktop's language,
    // and so do Qt's own texts, such as the boxes' context menu.
    installQtChineseTexts();
}
