// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decodes pictures once, when the program is built, into a source file of
// their pixels, so that the program decodes no picture of its own before its
// window shows: the window icon's pictures, as ARGB32 images, and the
// photograph behind the form, as an RGB32 image. The build runs it; its
// output is not committed.
//
//     make_images OUTPUT.cpp HEADER FUNCTION ARGB32|RGB32 PICTURE...
//
// With one picture FUNCTION returns its QImage; with several, a QList of
// them in the order given. HEADER declares FUNCTION.
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: make_images OUTPUT.cpp HEADER FUNCTION ARGB32|RGB32 PICTURE...\n");
        return 2;
    }
    const QByteArray header = argv[2];
    const QByteArray function = argv[3];
    const QByteArray formatName = argv[4];
    if (formatName != "ARGB32" && formatName != "RGB32") {
        std::fprintf(stderr, "make_images: no format %s\n", argv[4]);
        return 2;
    }
    const QImage::Format format =
        formatName == "ARGB32" ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QByteArray out = "// Made by tools/makeimages.cpp.\n"
                     "#include \""
                     + header
                     + "\"\n\n#include <cstdint>\n\nnamespace {\n\n"
                       "struct BuiltImage\n{\n    int width;\n    int height;\n"
                       "    const std::uint32_t *pixels;\n};\n\n";
    QByteArray table = "constexpr BuiltImage built[] = {\n";
    for (int i = 5; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(format);
        if (image.isNull()) {
            std::fprintf(stderr, "make_images: cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray name = "pixels" + QByteArray::number(i - 5);
        out += "constexpr std::uint32_t " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out += ((y * image.width() + x) % 8 ? " 0x" : "\n    0x")
                       + QByteArray::number(line[x], 16).rightJustified(8, '0') + ',';
        }
        out += "\n};\n\n";
        table += "    {" + QByteArray::number(image.width()) + ", "
                 + QByteArray::number(image.height()) + ", " + name + "},\n";
    }
    // Wrapped, not copied: the pixels stay where the program was loaded.
    out += table
           + "};\n\nQImage wrapped(const BuiltImage &image)\n{\n"
             "    return QImage(reinterpret_cast<const uchar *>(image.pixels), image.width, "
             "image.height,\n"
             "                  QImage::Format_"
           + formatName + ");\n}\n\n} // namespace\n\n";
    if (argc == 6)
        out += "QImage " + function + "()\n{\n    return wrapped(built[0]);\n}\n";
    else
        out += "QList<QImage> " + function
               + "()\n{\n    QList<QImage> images;\n"
                 "    for (const BuiltImage &image : built)\n"
                 "        images.append(wrapped(image));\n    return images;\n}\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "make_images: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
