#include "widgets/chinesefont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace chinesefont {

namespace {

// Best first, in the order a Simplified Chinese desktop prefers them.
constexpr const char16_t *faces[] = {
    u"Noto Sans CJK SC",    u"Source Han Sans SC", u"Source Han Sans CN", u"WenQuanYi Micro Hei",
    u"WenQuanYi Zen Hei",   u"Microsoft YaHei UI", u"Microsoft YaHei",    u"SimSun",
    u"Droid Sans Fallback", u"AR PL UMing CN",
};

bool isChineseFace(const QString &family)
{
    return std::any_of(std::begin(faces), std::end(faces),
                       [&family](const char16_t *face) { return family == QStringView(face); });
}

} // namespace

QString installedFace()
{
    static const QString face = [] {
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
    // A desktop font drawn in a Simplified Chinese face already (as in a
    // Chinese locale) is left as it is: a second family would only make
    // every text look its glyphs up twice.
    if (isChineseFace(QFontInfo(desktop).family()))
        return desktop;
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
