// SPDX-License-Identifier: MIT
// The colours the suite sets follow the palette a widget inherits whenever it changes, as when
// the desktop switches from a light scheme to a dark one while the windows are open.
#include <QDialog>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QtTest>

#include "shared/controls/followed_palette.h"
#include "shared/controls/readable_colour.h"
#include "shared/controls/window_look.h"

namespace {

QPalette Scheme(const QColor& face, const QColor& text, const QColor& base) {
  QPalette palette(face);
  for (const QPalette::ColorGroup group : controls::kColourGroups) {
    palette.setColor(group, QPalette::Button, face);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::Window, face.lighter(110));
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::Text, text);
  }
  return palette;
}

const QPalette kLight = Scheme(QColor(0xef, 0xef, 0xef), Qt::black, Qt::white);
const QPalette kDark = Scheme(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc), Qt::black);

}  // namespace

class TestFollowedPalette : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setPalette(kLight); }

  // A window with the suite's look and a red title on it, one of them never shown: after each
  // switch of the application's palette, the window's face is the new button face, the title
  // reads on it, and every colour no rule sets is the new scheme's.
  void windowsFollowTheApplication_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
  }
  void windowsFollowTheApplication() {
    QFETCH(bool, shown);
    QDialog window;
    controls::ApplyWindowLook(&window);
    auto* title = new QLabel(QStringLiteral("Titel"), &window);
    controls::SetReadableColour(*title, QPalette::WindowText, QColor(200, 0, 0), QPalette::Window,
                                controls::kReadableContrast);
    if (shown) window.show();
    for (const QPalette& scheme : {kDark, kLight, kDark}) {
      QApplication::setPalette(scheme);
      for (const QPalette::ColorGroup group : controls::kColourGroups) {
        QCOMPARE(window.palette().color(group, QPalette::Window),
                 scheme.color(group, QPalette::Button));
        QCOMPARE(window.palette().color(group, QPalette::WindowText),
                 scheme.color(group, QPalette::ButtonText));
        QCOMPARE(title->palette().color(group, QPalette::Window),
                 scheme.color(group, QPalette::Button));
        QCOMPARE(title->palette().color(group, QPalette::Base),
                 scheme.color(group, QPalette::Base));
        QVERIFY(controls::ContrastRatio(title->palette().color(group, QPalette::WindowText),
                                        title->palette().color(group, QPalette::Window)) >=
                controls::kReadableContrast);
      }
    }
  }

  // Controls inside a window follow the window's colours as they change: one with a fixed
  // colour made to read, one with two rules, the later seeing the earlier's colour.
  void controlsFollowTheirWindow() {
    QWidget window;
    window.setPalette(kLight);
    auto* link = new QLabel(QStringLiteral("www"), &window);
    controls::SetReadableColour(*link, QPalette::WindowText, QColor(0, 0, 255), QPalette::Window);
    auto* field = new QLabel(QStringLiteral("0"), &window);
    controls::FollowPalette(*field, [](QPalette& palette) {
      palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    });
    controls::FollowPalette(*field, [](QPalette& palette) {
      palette.setColor(QPalette::WindowText, palette.color(QPalette::Window).darker(150));
    });
    for (const QPalette& scheme : {kDark, kLight, kDark}) {
      window.setPalette(scheme);
      QCOMPARE(link->palette().color(QPalette::Window), scheme.color(QPalette::Window));
      QVERIFY(controls::ContrastRatio(link->palette().color(QPalette::WindowText),
                                      scheme.color(QPalette::Window)) >= controls::kReadablePair);
      QCOMPARE(field->palette().color(QPalette::Window), scheme.color(QPalette::Base));
      QCOMPARE(field->palette().color(QPalette::WindowText),
               scheme.color(QPalette::Base).darker(150));
      QCOMPARE(field->palette().color(QPalette::Button), scheme.color(QPalette::Button));
    }
  }
};

// Qt hands a new application palette to the widgets only while the event loop runs, as it does
// in the programs: the tests run from inside it.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TestFollowedPalette test;
  int result = 1;
  QTimer::singleShot(0, &application, [&] {
    result = QTest::qExec(&test, argc, argv);
    QApplication::exit();
  });
  QApplication::exec();
  return result;
}

#include "tst_followed_palette.moc"
