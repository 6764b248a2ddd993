#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>

#include "shared/about/about_box.h"
#include "shared/about/label_3d.h"
#include "shared/about/link_label.h"
#include "shared/about/maker_details.h"
#include "shared/controls/window_look.h"
#include "url_catcher.h"

using about::TAboutBox;

namespace {

// Runs `whileOpen` once the dialog is shown by exec(), then closes it as the title-bar close
// button does. Returns false when the dialog never came up.
bool ExecAndClose(TAboutBox& box, const std::function<void()>& whileOpen) {
  bool ran = false;
  QTimer::singleShot(0, &box, [&] {
    ran = true;
    if (whileOpen) whileOpen();
    box.close();
  });
  box.exec();
  return ran;
}

QRect InDialog(const QWidget* part, const QWidget* dialog) {
  return QRect(part->mapTo(dialog, QPoint(0, 0)), part->size());
}

}  // namespace

class TestAboutBox : public QObject {
  Q_OBJECT

 private slots:
  void createdHidden();
  void windowLook();
  void titleWordBetweenQuotationMarks_data();
  void titleWordBetweenQuotationMarks();
  void titleFontIsPlainSansSerif();
  void makerDetails();
  void linkLiesOnTheDialogAboveThePanel();
  void partsStayInsideThePanelWithoutOverlap();
  void opensCentredAndKeepsAMovedPosition();
  void escapeAndEnterLeaveItOpen();
  void linkClickOpensAndLeavesItOpen();
};

void TestAboutBox::createdHidden() {
  TAboutBox box(QStringLiteral("Skarvelin"));
  QVERIFY(!box.isVisible());
  QVERIFY(ExecAndClose(box, [&] {
    QVERIFY(box.isVisible());
    QVERIFY(box.isModal());
  }));
  QVERIFY(!box.isVisible());
  QCOMPARE(box.result(), int(QDialog::Rejected));
}

void TestAboutBox::windowLook() {
  TAboutBox box(QStringLiteral("Skarvelin"));
  QCOMPARE(box.windowTitle(), QStringLiteral("Om programmet..."));
  QCOMPARE(box.size(), QSize(337, 172));
  QCOMPARE(box.minimumSize(), box.maximumSize());
  QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(box.font(), controls::SuiteFont());

  QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 321, 153));
  QCOMPARE(box.Panel1->frameShape(), QFrame::Box);
  QCOMPARE(box.Panel1->frameShadow(), QFrame::Sunken);
  QCOMPARE(box.Panel1->lineWidth(), 1);
  QCOMPARE(box.Panel1->midLineWidth(), 0);
  QCOMPARE(box.Panel1->frameWidth(), 2);
}

void TestAboutBox::titleWordBetweenQuotationMarks_data() {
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

void TestAboutBox::titleWordBetweenQuotationMarks() {
  QFETCH(QString, word);
  QFETCH(QString, shown);
  TAboutBox box(word);
  QCOMPARE(box.siLabel1->text(), shown);
}

void TestAboutBox::titleFontIsPlainSansSerif() {
  TAboutBox box(QStringLiteral("Skarvelin"));
  box.show();  // the title takes its font when the dialog is first shown
  const QFont font = box.siLabel1->font();
  QCOMPARE(font.pixelSize(), 21);
  QVERIFY(!font.bold());
  QVERIFY(!font.italic());
  QCOMPARE(box.siLabel1->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
  // Where the family is missing, the face used must not be a script face.
  const QFontInfo used(font);
  QVERIFY2(!used.italic(), qPrintable(used.family()));
  QVERIFY2(used.family() == QStringLiteral("Comic Sans MS") || used.styleHint() != QFont::Cursive,
           qPrintable(used.family()));
  QVERIFY2(used.family() != QStringLiteral("Z003"), qPrintable(used.family()));
  QCOMPARE(box.siLabel1->height(), QFontMetrics(font).height());
}

void TestAboutBox::makerDetails() {
  TAboutBox box(QStringLiteral("Skarvelin"));
  QCOMPARE(box.siLabel2->text(), about::RightsNotice());
  QCOMPARE(box.siLabel2->font(), box.font());
  QCOMPARE(box.KURL21->address(), about::HomePageAddress());
  // Both name the maker whose name the programs' menus carry.
  QVERIFY2(about::RightsNotice().contains(QStringLiteral("Zelmora")),
           qPrintable(about::RightsNotice()));
  QVERIFY2(QUrl::fromUserInput(about::HomePageAddress()).host().contains(QStringLiteral("zelmora")),
           qPrintable(about::HomePageAddress()));
  QCOMPARE(box.KURL21->mode(), about::LinkLabel::Mode::Url);
  QCOMPARE(box.Label3->text(), QString());
  QVERIFY(box.Label3->wordWrap());
  QCOMPARE(box.Label3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestAboutBox::linkLiesOnTheDialogAboveThePanel() {
  TAboutBox box(QStringLiteral("Skarvelin"));
  QCOMPARE(box.KURL21->parentWidget(), &box);
  QCOMPARE(box.KURL21->pos(), QPoint(56, 72));
  QCOMPARE(box.KURL21->height(), 13);
  QVERIFY(box.Panel1->geometry().contains(box.KURL21->geometry()));
  // Later siblings are drawn over earlier ones.
  const QObjectList& parts = box.children();
  QVERIFY(parts.indexOf(box.KURL21) > parts.indexOf(box.Panel1));
  QCOMPARE(box.childAt(box.KURL21->geometry().center()), box.KURL21);
}

void TestAboutBox::partsStayInsideThePanelWithoutOverlap() {
  TAboutBox box(QStringLiteral("Lommeregner"));
  const QRect inside = InDialog(box.Panel1, &box).adjusted(2, 2, -2, -2);
  const QList<QWidget*> parts = {box.siLabel1, box.siLabel2, box.KURL21, box.Label3};
  for (const QWidget* part : parts) {
    QVERIFY2(inside.contains(InDialog(part, &box)), qPrintable(part->objectName()));
  }
  for (int i = 0; i < parts.size(); ++i) {
    for (int j = i + 1; j < parts.size(); ++j) {
      QVERIFY2(!InDialog(parts[i], &box).intersects(InDialog(parts[j], &box)),
               qPrintable(QStringLiteral("parts %1 and %2 overlap").arg(i).arg(j)));
    }
  }
  QCOMPARE(box.siLabel1->pos(), QPoint(88, 8));
  QCOMPARE(box.siLabel2->pos(), QPoint(88, 40));
  QCOMPARE(box.Label3->geometry().topLeft(), QPoint(24, 88));
  QCOMPARE(box.Label3->width(), 264);
}

void TestAboutBox::opensCentredAndKeepsAMovedPosition() {
  TAboutBox box(QStringLiteral("Skarvelin"));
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

void TestAboutBox::escapeAndEnterLeaveItOpen() {
  TAboutBox box(QStringLiteral("Skarvelin"));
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

void TestAboutBox::linkClickOpensAndLeavesItOpen() {
  UrlCatcher desktop({"http", "https"});
  TAboutBox box(QStringLiteral("Skarvelin"));
  bool openAfterClicks = false;
  QVERIFY(ExecAndClose(box, [&] {
    const QPoint onText(box.KURL21->width() / 2, box.KURL21->height() / 2);
    QTest::mouseClick(box.KURL21, Qt::LeftButton, {}, onText);
    QTest::mouseClick(box.KURL21, Qt::LeftButton, {}, onText);
    QApplication::processEvents();
    openAfterClicks = box.isVisible();
  }));
  QVERIFY(openAfterClicks);
  QCOMPARE(desktop.opened.size(), 2);
  QCOMPARE(desktop.opened.first(),
           about::LinkLabel::Target(about::HomePageAddress(), about::LinkLabel::Mode::Url));
}

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
