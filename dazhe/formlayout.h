#pragma once

#include <QRect>

class QLabel;

// The window's fixed layout, given in twips (1/1440 inch) as the form was
// drawn: 15 twips to a logical pixel. Qt's device-pixel ratio maps logical
// pixels to other screen densities.
namespace formlayout {

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

constexpr int twipsPerPixel = 15;

QRect toPixels(Twips box);

// The client area below the menu bar at start.
QSize clientSize();

// Puts a label at its box. A label whose text needs more room than the box
// (the default font differs between desktops) grows to fit it, keeping its
// left edge and vertical centre; a word-wrapping one keeps its top-left
// corner, grows in width to its widest unbreakable piece and in height to
// its lines.
void placeLabel(QLabel *label, Twips box);

} // namespace formlayout
