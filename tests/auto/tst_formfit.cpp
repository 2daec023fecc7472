// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/fit.h"

#include <QTest>

using form::Control;

// The form's scale for what its controls' texts need.
class TestFormFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placing();
    void smallestScale_data();
    void smallestScale();
};

void TestFormFit::placing()
{
    const form::Twips caption{360, 1410, 900, 180}; // 24, 94, 60 x 12
    QCOMPARE(form::place({caption, Control::Label, QSize(70, 18), {}}, 1), QRect(24, 91, 70, 18));
    QCOMPARE(form::place({caption, Control::Label, QSize(10, 5), {}}, 2), QRect(48, 188, 120, 24));
    const auto lines = [](int width) { return width < 100 ? 60 : 30; };
    QCOMPARE(form::place({caption, Control::Wrapping, QSize(80, 0), lines}, 1),
             QRect(24, 94, 80, 60));
    QCOMPARE(form::place({caption, Control::Wrapping, QSize(0, 0), lines}, 2),
             QRect(48, 188, 120, 30));
    QCOMPARE(form::place({caption, Control::Fixed, QSize(500, 500), {}}, 1), QRect(24, 94, 60, 12));
}

void TestFormFit::smallestScale_data()
{
    QTest::addColumn<std::vector<Control>>("controls");
    QTest::addColumn<double>("scale");
    const form::Twips box{1560, 1320, 1695, 375};   // 104, 88, 113 x 25
    const form::Twips caption{360, 1410, 900, 180}; // 24, 94, 60 x 12
    const form::Twips link{360, 4080, 2175, 855};   // 24, 272, 145 x 57
    QTest::newRow("as drawn") << std::vector<Control>{{box, Control::Fixed, QSize(0, 25), {}},
                                                      {caption, Control::Label, QSize(80, 17), {}}}
                              << 1.0;
    // 24s + 87 <= 104s
    QTest::newRow("caption into its box")
        << std::vector<Control>{{box, Control::Fixed, QSize(0, 20), {}},
                                {caption, Control::Label, QSize(87, 17), {}}}
        << 87.0 / 80;
    // 25s rounds to 30 from 29.5 / 25
    QTest::newRow("box text taller than the box")
        << std::vector<Control>{{box, Control::Fixed, QSize(0, 30), {}}} << 29.5 / 25;
    // 272s + 140 <= 389s
    QTest::newRow("link below the window")
        << std::vector<Control>{{link, Control::Wrapping, QSize(145, 0), [](int) { return 140; }}}
        << 140.0 / 117;
    QTest::newRow("beyond four times")
        << std::vector<Control>{{box, Control::Fixed, QSize(0, 200), {}}} << 4.0;
}

void TestFormFit::smallestScale()
{
    QFETCH(std::vector<Control>, controls);
    QFETCH(double, scale);
    const double found = form::fittingScale(controls);
    QVERIFY2(qAbs(found - scale) < 0.01, qPrintable(QString::number(found)));
    if (found > 1 && found < 4) {
        QVERIFY(form::fits(controls, found));
        QVERIFY(!form::fits(controls, found - 0.005));
    }
}

QTEST_MAIN(TestFormFit)
#include "tst_formfit.moc"
