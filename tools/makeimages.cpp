// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decodes the window icon's pictures once, when the program is built, into a
// source file of their pixels, so that the program decodes no picture of its
// own before its window shows. The build runs it; its output is not
// committed.
//
//     make_images OUTPUT.cpp PICTURE.png...
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_images OUTPUT.cpp PICTURE.png...\n");
        return 2;
    }
    QByteArray out = "// Made by tools/makeimages.cpp from the window icon's pictures.\n"
                     "#include \"app/iconimages.h\"\n\n#include <cstdint>\n\nnamespace {\n\n"
                     "struct BuiltImage\n{\n    int width;\n    int height;\n"
                     "    const std::uint32_t *pixels;\n};\n\n";
    QByteArray table = "constexpr BuiltImage built[] = {\n";
    for (int i = 2; i < argc; ++i) {
        const QImage image =
            QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "make_images: cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray name = "pixels" + QByteArray::number(i - 2);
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
    out += table + "};\n\n} // namespace\n\n";
    out += "QList<QImage> iconImages()\n{\n    QList<QImage> images;\n"
           "    for (const BuiltImage &image : built)\n"
           "        images.append(QImage(reinterpret_cast<const uchar *>(image.pixels), "
           "image.width,\n"
           "                             image.height, QImage::Format_ARGB32));\n"
           "    return images;\n}\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "make_images: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
