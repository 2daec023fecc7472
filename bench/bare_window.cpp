// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the start-up benchmark measures dazhe against: a Qt Widgets
// main window with the same title, the same two menu commands and the same
// client size, and nothing else (no photograph, controls, icon or
// translations).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace {

class EmptyClient : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {312, 389}; }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("岚禾打折计算器"));
    window.menuBar()->addAction(QStringLiteral("说明"));
    window.menuBar()->addAction(QStringLiteral("关于"));
    window.setCentralWidget(new EmptyClient(&window));
    window.show();
    return app.exec();
}
