// SPDX-License-Identifier: MIT
#include <QDialog>
#include <QFontInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include "shared/controls/window_look.h"

using controls::ApplyWindowLook;
using controls::CentredTopLeft;

namespace {

// Checks the centring arithmetic and what ApplyWindowLook gives a window. CentredTopLeft is tested
// alone on plain rectangles; the tests that show a window then use it here with the real screen
// and outer frame, so they prove that the window is placed by that function, not that its sums are
// right. Those tests apply the look before the first show and wait for exposure before reading the
// frame, because the window manager may add the decorations only then.
QPoint ExpectedCentre(const QWidget& window) {
  return CentredTopLeft(window.screen()->geometry(), window.frameGeometry().size());
}

}  // namespace

class TestWindowLook : public QObject {
  Q_OBJECT

 private slots:
  void centredTopLeft_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("even") << QRect(0, 0, 800, 600) << QSize(400, 300) << QPoint(200, 150);
    // (800 - 393) / 2 = 203.5 and (600 - 417) / 2 = 91.5, both cut to whole pixels.
    QTest::newRow("odd rounds down") << QRect(0, 0, 800, 600) << QSize(393, 417) << QPoint(203, 91);
    // Centring would give x = (800 - 900) / 2 = -50; the left edge is held at 0 instead.
    QTest::newRow("wider than the screen")
        << QRect(0, 0, 800, 600) << QSize(900, 100) << QPoint(0, 250);
    QTest::newRow("taller than the screen")
        << QRect(0, 0, 800, 600) << QSize(100, 601) << QPoint(350, 0);
    // The screen's own origin is added: 1024 + (800 - 400) / 2 = 1224.
    QTest::newRow("second screen")
        << QRect(1024, 0, 800, 600) << QSize(400, 300) << QPoint(1224, 150);
  }
  void centredTopLeft() {
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredTopLeft(screen, outer), topLeft);
  }

  // What the user sees of a window or dialog with the suite's look: a title bar that offers
  // only the close button, a face in the button colour, and text in an 11-pixel sans-serif.
  void titleBarFaceAndText() {
    QWidget window;
    QDialog dialog;
    ApplyWindowLook(&window);
    ApplyWindowLook(&dialog);
    constexpr Qt::WindowFlags kOtherButtons = Qt::WindowMinimizeButtonHint |
                                              Qt::WindowMaximizeButtonHint |
                                              Qt::WindowContextHelpButtonHint;
    // The casts give both list entries one type, without which the loop's list cannot be deduced.
    for (QWidget* w : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&dialog)}) {
      QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
      QVERIFY(w->windowFlags().testFlag(Qt::WindowTitleHint));
      QVERIFY(!(w->windowFlags() & kOtherButtons));
      // At 40 by 30 the pixel (20, 15) read below is the middle of the face.
      w->resize(40, 30);
      const QImage face = w->grab().toImage();
      QCOMPARE(QColor(face.pixel(20, 15)), QColor(0xef, 0xef, 0xef));
      // QFontInfo tells which font was really matched, where QFont would only repeat the request.
      const QFontInfo text(w->font());
      QCOMPARE(text.pixelSize(), 11);
      QVERIFY2(text.family() != QStringLiteral("Z003"), qPrintable(text.family()));
    }
  }

  void fixedSizeAndCentredOnFirstShow() {
    QWidget window;
    ApplyWindowLook(&window);
    window.resize(387, 371);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(387, 371));
    // Equal limits leave the user no size to drag to.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.frameGeometry().topLeft(), ExpectedCentre(window));
  }

  void mainWindowTakesItsClientSizeBelowTheMenuBar() {
    QMainWindow window;
    ApplyWindowLook(&window);
    window.menuBar()->addAction("Om programmet...");
    auto* client = new QWidget;
    window.setCentralWidget(client);
    controls::SetClientSize(client, QSize(350, 269));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(client->size(), QSize(350, 269));
    QCOMPARE(client->y(), window.menuBar()->height());
    // With a menu bar of no height the checks around this one would hold without proving anything.
    QVERIFY(window.menuBar()->height() > 0);
    QCOMPARE(window.size(), QSize(350, 269 + window.menuBar()->height()));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.frameGeometry().topLeft(), ExpectedCentre(window));
  }

  void aDialogShownAgainKeepsItsPlace() {
    QWidget owner;
    // Declared after its owner, the dialog is destroyed first, so the owner never deletes it.
    QDialog dialog(&owner);
    ApplyWindowLook(&dialog);
    dialog.resize(298, 218);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.frameGeometry().topLeft(), ExpectedCentre(dialog));
    dialog.move(17, 23);
    dialog.hide();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), QPoint(17, 23));
    // Not moved by the user, it also stays where it first appeared.
    QDialog unmoved(&owner);
    ApplyWindowLook(&unmoved);
    unmoved.resize(298, 218);
    unmoved.show();
    QVERIFY(QTest::qWaitForWindowExposed(&unmoved));
    const QPoint first = unmoved.pos();
    unmoved.hide();
    unmoved.show();
    QCOMPARE(unmoved.pos(), first);
  }
};

QTEST_MAIN(TestWindowLook)
#include "tst_window_look.moc"
