#include "widgets/chinesefont.h"

#include <QFontDatabase>
#include <QStringList>

namespace chinesefont {

// Best first, in the order a Simplified Chinese desktop prefers them.
QString installedFace()
{
    static const QString face = [] {
        const char16_t *const faces[] = {
            u"Noto Sans CJK SC", u"Source Han Sans SC", u"Source Han Sans CN",
            u"WenQuanYi Micro Hei", u"WenQuanYi Zen Hei", u"Microsoft YaHei UI",
            u"Microsoft YaHei", u"SimSun", u"Droid Sans Fallback", u"AR PL UMing CN",
        };
        for (const char16_t *candidate : faces) {
            const QString name = QString::fromUtf16(candidate);
            if (QFontDatabase::hasFamily(name))
                return name;
        }
        return QString();
    }();
    return face;
}

QFont forChineseText(const QFont &desktop)
{
    const QString face = installedFace();
    QStringList families = desktop.families();
    if (families.isEmpty())
        families.append(desktop.family());
    if (face.isEmpty() || families.contains(face))
        return desktop;
    families.append(face);
    QFont font = desktop;
    font.setFamilies(families);
    return font;
}

} // namespace chinesefont
