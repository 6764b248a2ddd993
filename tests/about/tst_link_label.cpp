// SPDX-License-Identifier: MIT
#include <QFontMetrics>
#include <QHash>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>
#include <algorithm>

#include "shared/about/link_label.h"
#include "shared/controls/readable_colour.h"
#include "tests/support/url_catcher.h"

using about::LinkLabel;

namespace {

QFont DialogFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(8);
  return font;
}

QPoint InsideText(const LinkLabel& link) {
  return QPoint(link.width() / 2, link.height() / 2);
}

}  // namespace

class TestLinkLabel : public QObject {
  Q_OBJECT

 private slots:
  void exactlyAsWideAsItsText_data();
  void exactlyAsWideAsItsText();
  void blueUnderlinedInTheWindowFont_data();
  void blueUnderlinedInTheWindowFont();
  void handPointer();
  void noTooltip();
  void target_data();
  void target();
  void clickOpensTheAddress_data();
  void clickOpensTheAddress();
  void everyClickOpensAgain();
  void otherButtonsOpenNothing();
};

void TestLinkLabel::exactlyAsWideAsItsText_data() {
  QTest::addColumn<QString>("address");
  QTest::newRow("www.example.com") << QStringLiteral("www.example.com");
  QTest::newRow("long address") << QStringLiteral(
      "https://www.example.com/a/rather/long/path/to/a/page.html");
  QTest::newRow("i") << QStringLiteral("i");
  QTest::newRow("empty") << QString();
}

void TestLinkLabel::exactlyAsWideAsItsText() {
  QFETCH(QString, address);
  QWidget window;
  window.setFont(DialogFont());
  LinkLabel link(&window);
  link.setAddress(QStringLiteral("placeholder.example.org"));
  link.setAddress(address);

  QCOMPARE(link.address(), address);
  QCOMPARE(link.text(), address);
  QCOMPARE(link.width(), link.fontMetrics().horizontalAdvance(address));
  QCOMPARE(link.height(), 13);
}

// The link's blue underlined text, in the window's font; on a window whose background would
// swallow pure blue, a lighter blue that reads on it.
void TestLinkLabel::blueUnderlinedInTheWindowFont_data() {
  QTest::addColumn<QColor>("window");
  QTest::addColumn<QColor>("exactly");  // invalid: any blue that reads
  QTest::newRow("light grey") << QColor(0xef, 0xef, 0xef) << QColor(0, 0, 255);
  QTest::newRow("white") << QColor(Qt::white) << QColor(0, 0, 255);
  QTest::newRow("dark grey") << QColor(0x35, 0x35, 0x35) << QColor();
  QTest::newRow("navy") << QColor(0x01, 0x0b, 0x2c) << QColor();
}

void TestLinkLabel::blueUnderlinedInTheWindowFont() {
  QFETCH(QColor, window);
  QFETCH(QColor, exactly);
  QWidget dialog;
  dialog.setFont(DialogFont());
  QPalette colours = dialog.palette();
  colours.setColor(QPalette::Window, window);
  dialog.setPalette(colours);
  dialog.setAutoFillBackground(true);
  LinkLabel link(&dialog);
  link.setAddress(QStringLiteral("www.example.com"));

  QVERIFY(link.font().underline());
  QCOMPARE(link.font().family(), dialog.font().family());
  QCOMPARE(link.font().pointSize(), dialog.font().pointSize());

  // The underline: a line of one colour under the whole text (the pen may stop a pixel short),
  // blue, reading on the window.
  const QImage drawn = dialog.grab(link.geometry()).toImage();
  int longestRow = 0;
  QColor underline;
  for (int y = 0; y < drawn.height(); ++y) {
    QHash<QRgb, int> counts;
    for (int x = 0; x < drawn.width(); ++x) ++counts[drawn.pixel(x, y)];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      if (QColor(it.key()) != window && it.value() > longestRow) {
        longestRow = it.value();
        underline = QColor(it.key());
      }
    }
  }
  QVERIFY2(longestRow >= drawn.width() - 1, qPrintable(QString::number(longestRow)));
  if (exactly.isValid()) QCOMPARE(underline, exactly);
  QCOMPARE(underline.hsvHue(), 240);
  QVERIFY2(controls::ContrastRatio(underline, window) >= controls::kReadablePair,
           qPrintable(underline.name()));
}

void TestLinkLabel::handPointer() {
  LinkLabel link;
  QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
}

// A control without a tooltip of its own would pass the request on to its window.
void TestLinkLabel::noTooltip() {
  QWidget window;
  window.setToolTip(QStringLiteral("the window's tooltip"));
  LinkLabel link(&window);
  link.setAddress(QStringLiteral("www.example.com"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QCOMPARE(link.toolTip(), QString());
  QHelpEvent request(QEvent::ToolTip, InsideText(link), link.mapToGlobal(InsideText(link)));
  QApplication::sendEvent(&link, &request);
  QVERIFY(request.isAccepted());
  QVERIFY(!QToolTip::isVisible());
}

void TestLinkLabel::target_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<bool>("mailMode");
  QTest::addColumn<QString>("target");
  QTest::newRow("www.example.com, web") << "www.example.com" << false << "http://www.example.com";
  QTest::newRow("https address, web")
      << "https://www.example.com/page" << false << "https://www.example.com/page";
  QTest::newRow("http address, web") << "http://example.com" << false << "http://example.com";
  QTest::newRow("someone@example.com, mail")
      << "someone@example.com" << true << "mailto:someone@example.com";
  QTest::newRow("www.example.com, mail") << "www.example.com" << true << "mailto:www.example.com";
}

void TestLinkLabel::target() {
  QFETCH(QString, address);
  QFETCH(bool, mailMode);
  QFETCH(QString, target);
  const auto mode = mailMode ? LinkLabel::Mode::Email : LinkLabel::Mode::Url;
  QCOMPARE(LinkLabel::Target(address, mode).toString(), target);
}

void TestLinkLabel::clickOpensTheAddress_data() {
  target_data();
}

void TestLinkLabel::clickOpensTheAddress() {
  QFETCH(QString, address);
  QFETCH(bool, mailMode);
  QFETCH(QString, target);
  UrlCatcher desktop({"http", "https", "mailto"});
  LinkLabel link;
  link.setMode(mailMode ? LinkLabel::Mode::Email : LinkLabel::Mode::Url);
  link.setAddress(address);

  QTest::mouseClick(&link, Qt::LeftButton, {}, InsideText(link));
  QCOMPARE(desktop.opened.size(), 1);
  QCOMPARE(desktop.opened.first().toString(), target);
}

void TestLinkLabel::everyClickOpensAgain() {
  UrlCatcher desktop({"http"});
  LinkLabel link;
  link.setAddress(QStringLiteral("www.example.com"));
  QTest::mouseClick(&link, Qt::LeftButton, {}, InsideText(link));
  QTest::mouseClick(&link, Qt::LeftButton, {}, InsideText(link));
  QCOMPARE(desktop.opened.size(), 2);
}

void TestLinkLabel::otherButtonsOpenNothing() {
  UrlCatcher desktop({"http"});
  LinkLabel link;
  link.setAddress(QStringLiteral("www.example.com"));
  QTest::mouseClick(&link, Qt::RightButton, {}, InsideText(link));
  QTest::mouseClick(&link, Qt::MiddleButton, {}, InsideText(link));
  QVERIFY(desktop.opened.isEmpty());
}

QTEST_MAIN(TestLinkLabel)
#include "tst_link_label.moc"
