#include "formlayout.h"

#include <QLabel>

namespace formlayout {

namespace {
constexpr int toPixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }
} // namespace

QRect toPixels(Twips box)
{
    return QRect(toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height));
}

QSize clientSize()
{
    return QSize(toPixels(4680), toPixels(5835));
}

void placeLabel(QLabel *label, Twips box)
{
    const QRect drawn = toPixels(box);
    if (label->wordWrap()) {
        const int width = std::max(drawn.width(), label->minimumSizeHint().width());
        const int height = std::max(drawn.height(), label->heightForWidth(width));
        label->setGeometry(drawn.left(), drawn.top(), width, height);
        return;
    }
    const QSize needed = label->sizeHint();
    const int width = std::max(drawn.width(), needed.width());
    const int height = std::max(drawn.height(), needed.height());
    const int top = drawn.top() + (drawn.height() - height) / 2;
    label->setGeometry(drawn.left(), top, width, height);
}

} // namespace formlayout
