// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fits the window's form once, when the program is built, as the program
// would at start on this machine with its desktop-less default font, and
// writes where each control goes, the key of what the places were measured
// from and the photograph's luminance behind the labels into a source file
// (app/builtform.h). The build runs it on Qt's offscreen platform in the
// Chinese locale; its output is not committed.
//
//     make_form_fit OUTPUT.cpp
#include "app/startup.h"
#include "constants/buildconstants.h"
#include "runtime/qtservices.h"
#include "window/calculatorwindow.h"
#include "window/prefit.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 17);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_form_fit OUTPUT.cpp\n");
        return 2;
    }
    setUpApplication();
    QtServices services(buildconstants::applicationTitle());
    const CalculatorWindow window(services);
    const FittedForm form = window.fittedForm();

    QByteArray out = "// Made by tools/makeformfit.cpp: the form as the build fitted it.\n"
                     "#include \"app/builtform.h\"\n\n#include \"window/prefit.h\"\n\n"
                     "namespace {\n\nconstexpr char key[] = \"";
    for (char c : form.key)
        out += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    out += "\";\n\nconstexpr QRect places[] = {\n";
    for (const QRect &place : form.places)
        out += "    QRect(" + QByteArray::number(place.x()) + ", " + QByteArray::number(place.y())
               + ", " + QByteArray::number(place.width()) + ", "
               + QByteArray::number(place.height()) + "),\n";
    out += "};\n\n} // namespace\n\nconst Prefit &builtForm()\n{\n"
           "    static const Prefit form{QByteArrayView(key, sizeof key - 1), "
           + number(form.scale) + ", places,\n                             {"
           + number(form.behindLabels.darkest) + ", " + number(form.behindLabels.lightest)
           + "}};\n    return form;\n}\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "make_form_fit: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
