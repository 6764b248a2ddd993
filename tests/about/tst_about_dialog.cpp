// SPDX-License-Identifier: MIT
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>

#include "shared/about/about_dialog.h"
#include "shared/about/label_3d.h"
#include "shared/about/link_label.h"
#include "shared/about/maker_details.h"
#include "shared/controls/window_look.h"
#include "tests/support/url_catcher.h"

using about::AboutDialog;

namespace {

// Runs `whileOpen` once the dialog is shown by exec(), then closes it as the title-bar close
// button does. Returns false when the dialog never came up.
bool ExecAndClose(AboutDialog& box, const std::function<void()>& whileOpen) {
  bool ran = false;
  QTimer::singleShot(0, &box, [&] {
    ran = true;
    if (whileOpen) whileOpen();
    box.close();
  });
  box.exec();
  return ran;
}

// The dialog's parts, by the names it gives them.
QFrame* Panel(const AboutDialog& box) {
  return box.findChild<QFrame*>(QStringLiteral("panel"));
}
about::Label3D* TitleLabel(const AboutDialog& box) {
  return box.findChild<about::Label3D*>(QStringLiteral("title"));
}
about::Label3D* RightsLabel(const AboutDialog& box) {
  return box.findChild<about::Label3D*>(QStringLiteral("rightsNotice"));
}
about::LinkLabel* HomePageLink(const AboutDialog& box) {
  return box.findChild<about::LinkLabel*>(QStringLiteral("homePageLink"));
}
QLabel* TermsLabel(const AboutDialog& box) {
  return box.findChild<QLabel*>(QStringLiteral("termsNotice"));
}

QRect InDialog(const QWidget* part, const QWidget* dialog) {
  return QRect(part->mapTo(dialog, QPoint(0, 0)), part->size());
}

}  // namespace

class TestAboutDialog : public QObject {
  Q_OBJECT

 private slots:
  void createdHidden();
  void windowLook();
  void titleWordBetweenQuotationMarks_data();
  void titleWordBetweenQuotationMarks();
  void titleFontIsPlainSansSerif();
  void titleIsTheDesignedRedWhereThatReads_data();
  void titleIsTheDesignedRedWhereThatReads();
  void makerDetails();
  void linkLiesOnTheDialogAboveThePanel();
  void partsStayInsideThePanelWithoutOverlap();
  void opensCentredAndKeepsAMovedPosition();
  void escapeAndEnterLeaveItOpen();
  void linkClickOpensAndLeavesItOpen();
};

void TestAboutDialog::createdHidden() {
  AboutDialog box(QStringLiteral("Skarvelin"));
  QVERIFY(!box.isVisible());
  QVERIFY(ExecAndClose(box, [&] {
    QVERIFY(box.isVisible());
    QVERIFY(box.isModal());
  }));
  QVERIFY(!box.isVisible());
  QCOMPARE(box.result(), int(QDialog::Rejected));
}

void TestAboutDialog::windowLook() {
  AboutDialog box(QStringLiteral("Skarvelin"));
  QCOMPARE(box.windowTitle(), QStringLiteral("Om programmet..."));
  QCOMPARE(box.size(), QSize(337, 172));
  QCOMPARE(box.minimumSize(), box.maximumSize());
  QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(box.font(), controls::SuiteFont());

  // The panel is an etched box: two shaded lines, dark outside and light inside, at its edge.
  QCOMPARE(Panel(box)->geometry(), QRect(8, 8, 321, 153));
  const QImage image = box.grab().toImage();
  const QColor face = box.palette().color(QPalette::Window);
  const QColor outer(image.pixel(100, 8));
  const QColor inner(image.pixel(100, 9));
  QVERIFY2(outer.lightness() < face.lightness(), qPrintable(outer.name()));
  QVERIFY2(inner.lightness() > face.lightness(), qPrintable(inner.name()));
  QCOMPARE(QColor(image.pixel(100, 10)), face);
  QCOMPARE(QColor(image.pixel(100, 7)), face);
}

void TestAboutDialog::titleWordBetweenQuotationMarks_data() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<QString>("shown");
  QTest::newRow("Skarvelin") << "Skarvelin"
                             << "\"Skarvelin\"";
  QTest::newRow("Lommeregner") << "Lommeregner"
                               << "\"Lommeregner\"";
  QTest::newRow("Fedtprocent") << "Fedtprocent"
                               << "\"Fedtprocent\"";
  QTest::newRow("\"Skarvelin\" already quoted") << "\"Skarvelin\""
                                                << "\"Skarvelin\"";
  QTest::newRow("lone mark") << "\""
                             << "\"\"\"";
}

void TestAboutDialog::titleWordBetweenQuotationMarks() {
  QFETCH(QString, word);
  QFETCH(QString, shown);
  AboutDialog box(word);
  QCOMPARE(TitleLabel(box)->text(), shown);
}

void TestAboutDialog::titleFontIsPlainSansSerif() {
  AboutDialog box(QStringLiteral("Skarvelin"));
  box.show();  // the title takes its font when the dialog is first shown
  const QFont font = TitleLabel(box)->font();
  QCOMPARE(font.pixelSize(), 21);
  QVERIFY(!font.bold());
  QVERIFY(!font.italic());
  // Drawn in red: its most colourful pixel is a full red (how well it reads, on every desktop's
  // colours, is the contrast test's).
  const QImage drawn = TitleLabel(box)->grab().toImage();
  QColor reddest(Qt::black);
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor pixel = drawn.pixelColor(x, y);
      if (pixel.hsvSaturation() > reddest.hsvSaturation()) reddest = pixel;
    }
  }
  QCOMPARE(reddest.hsvHue(), 0);
  QCOMPARE(reddest.hsvSaturation(), 255);
  // Where the family is missing, the face used must not be a script face.
  const QFontInfo used(font);
  QVERIFY2(!used.italic(), qPrintable(used.family()));
  QVERIFY2(used.family() == QStringLiteral("Comic Sans MS") || used.styleHint() != QFont::Cursive,
           qPrintable(used.family()));
  QVERIFY2(used.family() != QStringLiteral("Z003"), qPrintable(used.family()));
  QCOMPARE(TitleLabel(box)->height(), QFontMetrics(font).height());
}

// Where the designed red already reads at 4.5:1 on the button face (the style's own grey: 5.3:1;
// white), the title's face is exactly that red, neither darker nor lighter: only a face it does
// not read on changes it (the contrast test's).
void TestAboutDialog::titleIsTheDesignedRedWhereThatReads_data() {
  QTest::addColumn<QColor>("face");  // invalid: the style's own
  QTest::newRow("the style's face") << QColor();
  QTest::newRow("white") << QColor(Qt::white);
}

void TestAboutDialog::titleIsTheDesignedRedWhereThatReads() {
  QFETCH(QColor, face);
  const QPalette before = QApplication::palette();
  const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
  if (face.isValid()) {
    QPalette colours = before;
    colours.setColor(QPalette::Button, face);
    QApplication::setPalette(colours);
  }
  AboutDialog box(QStringLiteral("Skarvelin"));
  box.show();
  // The colour most of the title's full-red pixels have: its face, the glyphs' edges being
  // blends with what lies around them.
  const QImage drawn = TitleLabel(box)->grab().toImage();
  QHash<QRgb, int> reds;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor pixel = drawn.pixelColor(x, y);
      if (pixel.hsvHue() == 0 && pixel.hsvSaturation() == 255) ++reds[pixel.rgb()];
    }
  }
  QRgb most = 0;
  for (auto it = reds.cbegin(); it != reds.cend(); ++it) {
    if (it.value() > reds.value(most)) most = it.key();
  }
  QCOMPARE(QColor(most), QColor(200, 0, 0));
}

void TestAboutDialog::makerDetails() {
  AboutDialog box(QStringLiteral("Skarvelin"));
  QCOMPARE(RightsLabel(box)->text(), about::RightsNotice());
  QCOMPARE(RightsLabel(box)->font(), box.font());
  QCOMPARE(HomePageLink(box)->address(), about::HomePageAddress());
  // Both name the maker whose name the programs' menus carry.
  QVERIFY2(about::RightsNotice().contains(QStringLiteral("Zelmora")),
           qPrintable(about::RightsNotice()));
  QVERIFY2(QUrl::fromUserInput(about::HomePageAddress()).host().contains(QStringLiteral("zelmora")),
           qPrintable(about::HomePageAddress()));
  QCOMPARE(HomePageLink(box)->mode(), about::LinkLabel::Mode::Url);
  QCOMPARE(TermsLabel(box)->text(), QString());
  QVERIFY(TermsLabel(box)->wordWrap());
  QCOMPARE(TermsLabel(box)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestAboutDialog::linkLiesOnTheDialogAboveThePanel() {
  AboutDialog box(QStringLiteral("Skarvelin"));
  QCOMPARE(HomePageLink(box)->parentWidget(), &box);
  QCOMPARE(HomePageLink(box)->pos(), QPoint(56, 72));
  QCOMPARE(HomePageLink(box)->height(), 13);
  QVERIFY(Panel(box)->geometry().contains(HomePageLink(box)->geometry()));
  // Later siblings are drawn over earlier ones.
  const QObjectList& parts = box.children();
  QVERIFY(parts.indexOf(HomePageLink(box)) > parts.indexOf(Panel(box)));
  QCOMPARE(box.childAt(HomePageLink(box)->geometry().center()), HomePageLink(box));
}

void TestAboutDialog::partsStayInsideThePanelWithoutOverlap() {
  AboutDialog box(QStringLiteral("Lommeregner"));
  const QRect inside = InDialog(Panel(box), &box).adjusted(2, 2, -2, -2);
  const QList<QWidget*> parts = {TitleLabel(box), RightsLabel(box), HomePageLink(box),
                                 TermsLabel(box)};
  for (const QWidget* part : parts) {
    QVERIFY2(inside.contains(InDialog(part, &box)), qPrintable(part->objectName()));
  }
  for (int i = 0; i < parts.size(); ++i) {
    for (int j = i + 1; j < parts.size(); ++j) {
      QVERIFY2(!InDialog(parts[i], &box).intersects(InDialog(parts[j], &box)),
               qPrintable(QStringLiteral("parts %1 and %2 overlap").arg(i).arg(j)));
    }
  }
  QCOMPARE(TitleLabel(box)->pos(), QPoint(88, 8));
  QCOMPARE(RightsLabel(box)->pos(), QPoint(88, 40));
  QCOMPARE(TermsLabel(box)->geometry().topLeft(), QPoint(24, 88));
  QCOMPARE(TermsLabel(box)->width(), 264);
}

void TestAboutDialog::opensCentredAndKeepsAMovedPosition() {
  AboutDialog box(QStringLiteral("Skarvelin"));
  QPoint firstPosition;
  QRect screen;
  QSize outer;
  QVERIFY(ExecAndClose(box, [&] {
    firstPosition = box.pos();
    screen = box.screen()->geometry();
    outer = box.frameGeometry().size();
  }));
  QCOMPARE(firstPosition, controls::CentredTopLeft(screen, outer));

  QVERIFY(ExecAndClose(box, [&] { QCOMPARE(box.pos(), firstPosition); }));

  const QPoint moved = firstPosition + QPoint(-37, 21);
  QVERIFY(ExecAndClose(box, [&] { box.move(moved); }));
  QPoint reopened;
  QVERIFY(ExecAndClose(box, [&] { reopened = box.pos(); }));
  QCOMPARE(reopened, moved);
}

void TestAboutDialog::escapeAndEnterLeaveItOpen() {
  AboutDialog box(QStringLiteral("Skarvelin"));
  bool openAfterKeys = false;
  QVERIFY(ExecAndClose(box, [&] {
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::processEvents();
    openAfterKeys = box.isVisible();
  }));
  QVERIFY(openAfterKeys);
}

void TestAboutDialog::linkClickOpensAndLeavesItOpen() {
  UrlCatcher desktop({"http", "https"});
  AboutDialog box(QStringLiteral("Skarvelin"));
  bool openAfterClicks = false;
  QVERIFY(ExecAndClose(box, [&] {
    const QPoint onText(HomePageLink(box)->width() / 2, HomePageLink(box)->height() / 2);
    QTest::mouseClick(HomePageLink(box), Qt::LeftButton, {}, onText);
    QTest::mouseClick(HomePageLink(box), Qt::LeftButton, {}, onText);
    QApplication::processEvents();
    openAfterClicks = box.isVisible();
  }));
  QVERIFY(openAfterClicks);
  QCOMPARE(desktop.opened.size(), 2);
  QCOMPARE(desktop.opened.first(),
           about::LinkLabel::Target(about::HomePageAddress(), about::LinkLabel::Mode::Url));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_about_dialog.moc"
