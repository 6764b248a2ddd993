// SPDX-License-Identifier: MIT
#include <QPushButton>
#include <QtTest>

#include "shared/controls/bevel.h"

class TestBevel : public QObject {
  Q_OBJECT

 private slots:
  // Made after the controls it frames, it still lies beneath them and passes clicks through.
  void framesWithoutCoveringControls() {
    QWidget window;
    auto* button = new QPushButton("Beregn", &window);
    button->setGeometry(20, 20, 75, 25);
    auto* bevel = new controls::Bevel(QRect(10, 10, 201, 81), &window);
    window.resize(240, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bevel->geometry(), QRect(10, 10, 201, 81));
    QCOMPARE(window.childAt(30, 30), button);
    QSignalSpy clicks(button, &QPushButton::clicked);
    // Through the window, like real input, so that the widget under the pointer gets it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(bevel->focusPolicy(), Qt::NoFocus);
  }

  // One shaded line: dark at the top and left edges, light at the bottom and right.
  void drawsALoweredBox() {
    QWidget window;
    auto* bevel = new controls::Bevel(QRect(0, 0, 50, 30), &window);
    const QImage image = bevel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette colours = bevel->palette();
    QCOMPARE(image.pixel(25, 0), colours.color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(0, 15), colours.color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(25, 29), colours.color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(49, 15), colours.color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(25, 1), colours.color(QPalette::Window).rgb());
  }
};

QTEST_MAIN(TestBevel)
#include "tst_bevel.moc"
