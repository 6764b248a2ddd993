// SPDX-License-Identifier: MIT
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>
#include <algorithm>

#include "shared/about/link_label.h"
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

void TestLinkLabel::blueUnderlinedInTheWindowFont() {
  QWidget window;
  window.setFont(DialogFont());
  LinkLabel link(&window);
  link.setAddress(QStringLiteral("www.example.com"));

  QVERIFY(link.font().underline());
  QCOMPARE(link.font().family(), window.font().family());
  QCOMPARE(link.font().pointSize(), window.font().pointSize());
  QCOMPARE(link.palette().color(QPalette::WindowText), QColor(0, 0, 255));

  // The underline: a blue line under the whole text (the pen may stop a pixel short).
  const QImage drawn = link.grab().toImage();
  int longestBlueRow = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    int blue = 0;
    for (int x = 0; x < drawn.width(); ++x) blue += drawn.pixelColor(x, y) == QColor(0, 0, 255);
    longestBlueRow = std::max(longestBlueRow, blue);
  }
  QVERIFY2(longestBlueRow >= drawn.width() - 1, qPrintable(QString::number(longestBlueRow)));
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
