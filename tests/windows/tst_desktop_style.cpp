// SPDX-License-Identifier: MIT
// The three windows under the desktop's style (Fusion, or Breeze where the test is run with it):
// every menu command is reached from the keyboard, and every field, list, spin box and button is
// drawn with a frame of its own and its text inside it.
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "shared/shell/application.h"
#include "tests/support/program_windows.h"

namespace {

constexpr Program kPrograms[] = {Program::Kronvala, Program::Tallimo, Program::Gorvane};

std::unique_ptr<QWidget> OpenWindow(Program program) {
  auto window = NewWindow(program);
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
  return window;
}

// The style the suite's style draws over, as Qt names it ("fusion", "breeze").
QString DesktopStyleName() {
  const auto* suite = qobject_cast<const QProxyStyle*>(QApplication::style());
  return suite != nullptr ? suite->baseStyle()->name().toLower() : QString();
}

int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// The colour most of a control's pixels inside its two outer rows have: a field's base, a
// button's face.
QRgb FillOf(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 2; y < image.height() - 2; ++y) {
    for (int x = 2; x < image.width() - 2; ++x) ++counts[image.pixel(x, y)];
  }
  QRgb fill = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) std::tie(fill, most) = std::make_pair(it.key(), it.value());
  }
  return fill;
}

// A pixel of the frame: unlike both the fill inside and the window around.
constexpr int kDistinct = 3;
bool IsFrame(QRgb pixel, QRgb fill, QRgb window) {
  return Distance(pixel, fill) >= kDistinct && Distance(pixel, window) >= kDistinct;
}

// Whether each side of the control, within its two outer pixels, crosses a frame line.
QString MissingFrameSides(const QImage& image, QRgb fill, QRgb window) {
  const int midX = image.width() / 2;
  const int midY = image.height() / 2;
  const auto any = [&](std::initializer_list<QPoint> points) {
    return std::any_of(points.begin(), points.end(),
                       [&](QPoint p) { return IsFrame(image.pixel(p), fill, window); });
  };
  const int r = image.width() - 1;
  const int b = image.height() - 1;
  QString missing;
  if (!any({{0, midY}, {1, midY}})) missing += QStringLiteral(" left");
  if (!any({{r, midY}, {r - 1, midY}})) missing += QStringLiteral(" right");
  if (!any({{midX, 0}, {midX, 1}})) missing += QStringLiteral(" top");
  if (!any({{midX, b}, {midX, b - 1}})) missing += QStringLiteral(" bottom");
  return missing;
}

// The box around the pixels in the text's colour, or nearly: a third of the way to the fill.
QRect InkOf(const QImage& image, QRgb fill, QRgb text) {
  const int near = Distance(fill, text) / 3;
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (Distance(pixel, text) <= near) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

bool IsDrawnControl(const QWidget* widget) {
  if (!widget->isVisible()) return false;
  // A spin box's own line edit is drawn inside the spin box's frame.
  if (qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) != nullptr) return false;
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
         qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QPushButton*>(widget) != nullptr;
}

}  // namespace

class DesktopStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // The test is run under the style its command asked for, not under one Qt fell back to.
  void initTestCase() {
    const QString expected = qEnvironmentVariable("SUITE_EXPECT_STYLE").toLower();
    if (!expected.isEmpty()) QCOMPARE(DesktopStyleName(), expected);
  }

  void everyMenuCommandIsReachedByAltAndArrows_data() {
    QTest::addColumn<Program>("program");
    QTest::newRow("Kronvala") << Program::Kronvala;
    QTest::newRow("Tallimo") << Program::Tallimo;
    QTest::newRow("Gorvane") << Program::Gorvane;
  }
  // Alt highlights the bar's first command, Right moves along, Enter runs the highlighted one.
  void everyMenuCommandIsReachedByAltAndArrows() {
    QFETCH(Program, program);
    const std::unique_ptr<QWidget> window = OpenWindow(program);
    QVERIFY(window != nullptr);
    const auto* bar = window->findChild<QMenuBar*>();
    QVERIFY(bar != nullptr);
    const QList<QAction*> commands = bar->actions();
    QVERIFY(!commands.isEmpty());
    for (int i = 0; i < commands.size(); ++i) {
      QAction* command = commands.at(i);
      // What the command does (quit, a modal dialog) is not this test's business.
      QObject::disconnect(command, &QAction::triggered, nullptr, nullptr);
      QSignalSpy triggered(command, &QAction::triggered);
      QTest::keyClick(window->windowHandle(), Qt::Key_Alt);
      for (int step = 0; step < i; ++step) QTest::keyClick(window->windowHandle(), Qt::Key_Right);
      QTest::keyClick(window->windowHandle(), Qt::Key_Return);
      QTRY_COMPARE_WITH_TIMEOUT(triggered.count(), 1, 2000);
      QTRY_VERIFY(window->isActiveWindow());
    }
  }

  void controlsShowAFrameWithTheirTextInside_data() {
    QTest::addColumn<Program>("program");
    QTest::addColumn<bool>("dark");
    for (const Program program : kPrograms) {
      const QByteArray name = InfoOf(program).name.toLatin1();
      QTest::newRow((name + " light").constData()) << program << false;
      QTest::newRow((name + " dark").constData()) << program << true;
    }
  }
  // Each control's frame is unlike the fill inside and the window around it, on every side, and
  // its text (a button's caption, a list's unit) keeps a pixel clear of where the frame may lie,
  // the two outer rows.
  void controlsShowAFrameWithTheirTextInside() {
    QFETCH(Program, program);
    QFETCH(bool, dark);
    const QPalette light = QApplication::palette();
    if (dark) QApplication::setPalette(DarkPalette());
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    const std::unique_ptr<QWidget> window = OpenWindow(program);
    QVERIFY(window != nullptr);
    // No focus frame and no selection: each control as it shows among the others.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr) focused->clearFocus();
    const QImage shown = window->grab().toImage();
    int checked = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (!IsDrawnControl(control)) continue;
      const QString name =
          QString::fromLatin1(control->metaObject()->className()) + ' ' + control->objectName();
      const QImage image = control->grab().toImage();
      const QPoint outside = control->mapTo(window.get(), QPoint(-2, control->height() / 2));
      const QRgb around = shown.pixel(outside);
      const QRgb fill = FillOf(image);
      const QString missing = MissingFrameSides(image, fill, around);
      QVERIFY2(missing.isEmpty(),
               qPrintable(QStringLiteral("%1: no frame on the%2 (fill %3, window %4)")
                              .arg(name, missing, QColor(fill).name(), QColor(around).name())));
      ++checked;
      const QPalette::ColorRole textRole =
          qobject_cast<QLineEdit*>(control) != nullptr ? QPalette::Text : QPalette::ButtonText;
      const QRect ink = InkOf(image, fill, control->palette().color(textRole).rgb());
      if (ink.isEmpty()) continue;  // an empty field
      const QRect clear = image.rect().adjusted(3, 3, -3, -3);
      QVERIFY2(clear.contains(ink), qPrintable(QStringLiteral("%1: text at %2,%3 %4x%5 in %6x%7")
                                                   .arg(name)
                                                   .arg(ink.x())
                                                   .arg(ink.y())
                                                   .arg(ink.width())
                                                   .arg(ink.height())
                                                   .arg(image.width())
                                                   .arg(image.height())));
    }
    QVERIFY(checked >= 2);
  }

 private:
  // Breeze Dark's colours, as the desktop hands them over.
  static QPalette DarkPalette() {
    QPalette dark(QColor(0x29, 0x2c, 0x30), QColor(0x20, 0x23, 0x26));
    dark.setColor(QPalette::Base, QColor(0x14, 0x16, 0x18));
    dark.setColor(QPalette::AlternateBase, QColor(0x1d, 0x1f, 0x22));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      dark.setColor(role, QColor(0xfc, 0xfc, 0xfc));
    }
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    return dark;
  }
};

int main(int argc, char** argv) {
  shell::Application application(argc, argv, QStringLiteral("Test"));
  QApplication::setQuitOnLastWindowClosed(false);
  DesktopStyleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_style.moc"
