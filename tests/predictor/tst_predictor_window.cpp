#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "predictor/help_text.h"
#include "predictor/pace_model.h"
#include "predictor/predict_finish_time_form.h"
#include "shared/about/about_box.h"
#include "shared/about/link_label.h"
#include "shared/about/maker_details.h"
#include "shared/controls/beep.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/string_grid.h"
#include "shared/controls/text_box.h"
#include "shared/shell/application.h"
#include "shared/text/text_settings.h"
#include "tests/about/url_catcher.h"
#include "tests/support/foreign_input.h"
#include "tests/support/message_box_closer.h"

using predictor::TPredictFinishTimeForm;

namespace {

const QStringList kHeader = {"Dist. (m)", "Tid", "min/km", "sek/km", "Tid i sek."};

// A shown predictor window with its about dialog, as the program starts them.
class Fixture {
 public:
  Fixture() {
    about::AboutBox = new about::TAboutBox("Skarvelin", &form);
    form.show();
    form.activateWindow();
  }
  ~Fixture() {
    delete about::AboutBox;
    about::AboutBox = nullptr;
  }
  bool ready() { return QTest::qWaitForWindowActive(&form); }

  QString cell(int col, int row) const { return form.ColorStringGrid1->cell(col, row); }
  QStringList row(int row) const {
    QStringList cells;
    for (int col = 0; col < 5; ++col) cells << cell(col, row);
    return cells;
  }
  void typeDistance(const QString& text) {
    form.SpinEdit1->setFocus();
    QTest::keyClick(form.SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form.SpinEdit1, Qt::Key_Backspace);
    QTest::keyClicks(form.SpinEdit1, text);
  }
  void clickBeregn() { QTest::mouseClick(form.BitBtn1, Qt::LeftButton); }
  bool bodyEmpty() const {
    for (int row = 1; row <= 64; ++row)
      for (int col = 0; col < 5; ++col)
        if (!cell(col, row).isEmpty()) return false;
    return true;
  }

  TPredictFinishTimeForm form;
};

}  // namespace

class TestPredictorWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { text::SetCurrentTextSettings({U'.', U':', U"am", U"pm"}); }

  void startState() {
    Fixture f;
    QVERIFY(f.ready());
    QCOMPARE(f.form.windowTitle(), QString::fromUtf8("Beregn mulige løbetider..."));
    QCOMPARE(f.form.centralWidget()->size(), QSize(387, 371));
    QCOMPARE(f.form.SpinEdit1->text(), QString("10000"));
    QCOMPARE(f.form.MaskEdit1->text(), QString("00:39:47"));
    QCOMPARE(f.form.PageControl1->currentWidget(), f.form.TabSheet1);
    QCOMPARE(f.form.PageControl1->tabText(0), QString::fromUtf8("Løbetider"));
    QCOMPARE(f.form.PageControl1->tabText(1), QString("Vejledning"));
    QVERIFY(f.form.SpinEdit1->hasFocus());
    QCOMPARE(f.row(0), kHeader);
    QVERIFY(f.bodyEmpty());
    QCOMPARE(f.form.menuBar()->actions().size(), 1);
    QCOMPARE(f.form.Omprogrammet1->text(), QString("Om programmet..."));
  }

  void tabOrder() {
    Fixture f;
    QVERIFY(f.ready());
    const QList<QWidget*> expected = {f.form.MaskEdit1, f.form.BitBtn1, f.form.BitBtn3,
                                      f.form.ColorStringGrid1};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void beregnFillsTheTable() {
    Fixture f;
    QVERIFY(f.ready());
    f.clickBeregn();
    QCOMPARE(f.row(0), kHeader);
    QCOMPARE(f.row(1), (QStringList{"100", "00:00:15", "00:02:39", "159.2", "15.9"}));
    QCOMPARE(f.row(33), (QStringList{"10000", "00:39:47", "00:03:58", "238.7", "2387.0"}));
    QCOMPARE(f.row(64), (QStringList{"42195", "03:05:20", "00:04:23", "263.6", "11120.7"}));
    // The inputs stand as they were.
    QCOMPARE(f.form.SpinEdit1->text(), QString("10000"));
    QCOMPARE(f.form.MaskEdit1->text(), QString("00:39:47"));
  }

  void commaLocale() {
    text::SetCurrentTextSettings({U',', U'.', U"AM", U"PM"});
    Fixture f;
    QVERIFY(f.ready());
    QCOMPARE(f.form.MaskEdit1->text(), QString("00.39.47"));
    f.clickBeregn();
    QCOMPARE(f.row(33), (QStringList{"10000", "00.39.47", "00.03.58", "238,7", "2387,0"}));
  }

  void spaceAndEnterOnFocusedBeregn() {
    Fixture f;
    QVERIFY(f.ready());
    f.form.BitBtn1->setFocus();
    QTest::keyClick(f.form.BitBtn1, Qt::Key_Space);
    QCOMPARE(f.cell(1, 33), QString("00:39:47"));
    f.form.MaskEdit1->setTimeText("01:00:00");
    f.form.BitBtn1->setFocus();
    QTest::keyClick(f.form.BitBtn1, Qt::Key_Return);
    QVERIFY(f.form.isVisible());  // the focused button took Enter, not "Afslut"
    QCOMPARE(f.cell(1, 33), QString("01:00:00"));
  }

  // Columns 0 and 1 are drawn bold in every row, header included; the others plain.
  void boldColumns() {
    Fixture f;
    QVERIFY(f.ready());
    f.clickBeregn();
    QList<QPair<int, bool>> seen;
    connect(f.form.ColorStringGrid1, &controls::StringGrid::getCellColor, &f.form,
            [&seen](int row, int col, controls::GridDrawState, QBrush*, QFont* font) {
              if (row <= 2) seen.append({col, font->bold()});
            });
    f.form.ColorStringGrid1->grab();
    QVERIFY(!seen.isEmpty());
    for (const auto& [col, bold] : seen) QCOMPARE(bold, col < 2);
  }

  void failurePathEmptiesTheTable_data() {
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("distanceAfter");
    QTest::newRow("24:00:00") << "10000"
                              << "24:00:00"
                              << "10000";
    QTest::newRow("00:75:00") << "10000"
                              << "00:75:00"
                              << "10000";
    QTest::newRow("distance 0") << "0"
                                << "00:39:47"
                                << "0";
    QTest::newRow("-5 becomes 0") << "-5"
                                  << "00:39:47"
                                  << "0";
    QTest::newRow("emptied distance stays empty") << ""
                                                  << "00:39:47"
                                                  << "";
  }
  void failurePathEmptiesTheTable() {
    QFETCH(QString, distance);
    QFETCH(QString, time);
    QFETCH(QString, distanceAfter);
    Fixture f;
    QVERIFY(f.ready());
    f.clickBeregn();
    QVERIFY(!f.bodyEmpty());
    f.form.MaskEdit1->setTimeText(time);
    f.typeDistance(distance);
    f.clickBeregn();
    QCOMPARE(f.form.SpinEdit1->text(), distanceAfter);
    QVERIFY(f.bodyEmpty());
    QCOMPARE(f.row(0), kHeader);
  }

  void distanceClampedBeforeComputing() {
    Fixture f;
    QVERIFY(f.ready());
    f.typeDistance("2000000");
    f.clickBeregn();
    QCOMPARE(f.form.SpinEdit1->text(), QString("1000000"));
    const auto expected = predictor::PredictionRows(
        *predictor::ComputePaceFactor(U"00:39:47", 1000000, text::CurrentTextSettings()),
        text::CurrentTextSettings());
    QCOMPARE(f.cell(1, 33), QString::fromStdU32String(expected[32][1]));
    QCOMPARE(f.cell(4, 64), QString::fromStdU32String(expected[63][4]));
  }

  void spinSteps_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("up on 10000") << "10000" << int(Qt::Key_Up) << "10050";
    QTest::newRow("down on 10000") << "10000" << int(Qt::Key_Down) << "9950";
    QTest::newRow("down on 0") << "0" << int(Qt::Key_Down) << "0";
    QTest::newRow("up on 1000000") << "1000000" << int(Qt::Key_Up) << "1000000";
  }
  void spinSteps() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, after);
    Fixture f;
    QVERIFY(f.ready());
    f.form.SpinEdit1->setText(start);
    QTest::keyClick(f.form.SpinEdit1, Qt::Key(key));
    QCOMPARE(f.form.SpinEdit1->text(), after);
  }

  void timeBoxRefusesAnIncompleteTime() {
    Fixture f;
    QVERIFY(f.ready());
    f.form.MaskEdit1->setFocus();
    f.form.MaskEdit1->setCursorPosition(5);
    QTest::keyClick(f.form.MaskEdit1, Qt::Key_Backspace);  // blanks a minute digit
    QVERIFY(f.form.MaskEdit1->displayText().contains('_'));
    const int beeps = controls::BeepCount();
    MessageBoxCloser closer;
    QTest::keyClick(f.form.MaskEdit1, Qt::Key_Tab);
    QTRY_VERIFY(closer.seen.has_value());
    QCOMPARE(closer.seen->caption, QString::fromUtf8("Løbetider"));
    QCOMPARE(closer.seen->text,
             QString("Invalid input value.  Use escape key to abandon changes."));
    QVERIFY(controls::BeepCount() > beeps);
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTRY_VERIFY(f.form.MaskEdit1->hasFocus());
    QTest::keyClick(f.form.MaskEdit1, Qt::Key_Escape);
    QCOMPARE(f.form.MaskEdit1->text(), QString("00:39:47"));
    QVERIFY(f.form.isVisible());  // Escape closes nothing
  }

  void enterInEachControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("closes");
    QTest::newRow("distance box beeps") << "SpinEdit1" << false;
    QTest::newRow("time box") << "MaskEdit1" << true;
    QTest::newRow("grid") << "ColorStringGrid1" << true;
    QTest::newRow("page tabs") << "tabs" << true;
    QTest::newRow("Afslut focused") << "BitBtn3" << true;
  }
  void enterInEachControl() {
    QFETCH(QString, control);
    QFETCH(bool, closes);
    Fixture f;
    QVERIFY(f.ready());
    const QMap<QString, QWidget*> controls = {{"SpinEdit1", f.form.SpinEdit1},
                                              {"MaskEdit1", f.form.MaskEdit1},
                                              {"ColorStringGrid1", f.form.ColorStringGrid1},
                                              {"BitBtn3", f.form.BitBtn3},
                                              {"tabs", f.form.PageControl1->tabBar()}};
    QWidget* target = controls.value(control);
    target->setFocus();
    QVERIFY(target->hasFocus());
    const int beeps = controls::BeepCount();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(f.form.isVisible(), !closes);
    if (!closes) QCOMPARE(controls::BeepCount(), beeps + 1);
  }

  void helpPage() {
    Fixture f;
    QVERIFY(f.ready());
    f.form.PageControl1->setCurrentIndex(1);
    const QStringList lines = f.form.Memo1->toPlainText().split('\n');
    QCOMPARE(lines.size(), predictor::kHelpLineCount);
    QCOMPARE(lines[0], QString::fromUtf8(
                           "Indtast din personlige rekord på en valgt distance. Distancen angives "
                           "i meter i "));
    QCOMPARE(lines[3], QString::fromUtf8("højre boks. Tryk herefter på "));
    QCOMPARE(lines[5], QString());
    QCOMPARE(lines[17], QString::fromUtf8("rimelig grænse af den indtastede distance."));
    QVERIFY(!f.form.Memo1->isReadOnly());
    // Enter in the help text is a new line there, not "Afslut".
    f.form.Memo1->setFocus();
    QTest::keyClick(f.form.Memo1, Qt::Key_Return);
    QVERIFY(f.form.isVisible());
    QCOMPARE(f.form.Memo1->toPlainText().split('\n').size(), predictor::kHelpLineCount + 1);
    // Tab leaves the text instead of typing into it.
    const QString before = f.form.Memo1->toPlainText();
    QTest::keyClick(f.form.Memo1, Qt::Key_Tab);
    QCOMPARE(f.form.Memo1->toPlainText(), before);
    QVERIFY(!f.form.Memo1->hasFocus());
  }

  // The help text fills its page once the window is laid out, and wraps inside what it shows.
  void helpTextFillsItsPage() {
    Fixture f;
    QVERIFY(f.ready());
    f.form.PageControl1->setCurrentIndex(1);
    QTRY_VERIFY(f.form.Memo1->isVisible());
    QCOMPARE(f.form.Memo1->geometry(), f.form.TabSheet2->rect());
    QVERIFY(f.form.TabSheet2->width() < 400);
    const int visibleWidth = f.form.Memo1->viewport()->width();
    for (QTextBlock block = f.form.Memo1->document()->begin(); block.isValid();
         block = block.next()) {
      const QTextLayout* layout = block.layout();
      for (int i = 0; i < layout->lineCount(); ++i)
        QVERIFY2(layout->lineAt(i).naturalTextWidth() <= visibleWidth, qPrintable(block.text()));
    }
  }

  // Every way text enters a control (Ctrl+V, Shift+Insert, the context menu, a drop), with an
  // empty clipboard, formatless data, images, files and text, on both pages: nothing crashes,
  // and the record's fields and the table still work afterwards.
  void pastesAndDropsOnBothPages() {
    Fixture f;
    QVERIFY(f.ready());
    QCOMPARE(foreign_input::FeedEveryControl(&f.form), QStringList());
    f.form.PageControl1->setCurrentIndex(1);
    QCOMPARE(foreign_input::FeedEveryControl(&f.form), QStringList());
    QVERIFY(f.form.Memo1->toPlainText().contains("7,5"));
    f.form.PageControl1->setCurrentIndex(0);
    f.form.MaskEdit1->setText("00:39:47");
    f.typeDistance("10000");
    f.clickBeregn();
    QCOMPARE(f.cell(0, 64), QString("42195"));
  }

  // The about command shows the dialog modally; closing it leaves inputs and rows standing
  // and writes the header again. Escape and a link click leave it open.
  void aboutRoundTrip() {
    Fixture f;
    QVERIFY(f.ready());
    f.clickBeregn();
    const QStringList row33 = f.row(33);
    f.form.ColorStringGrid1->setCell(3, 0, "overwritten");
    UrlCatcher catcher({"http", "https"});
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
      about::TAboutBox* box = about::AboutBox;
      sawDialog = box->isVisible() && box->isModal();
      QTest::keyClick(box, Qt::Key_Escape);
      QTest::mouseClick(box->KURL21, Qt::LeftButton);
      sawDialog = sawDialog && box->isVisible();
      box->close();
    });
    const QRect item = f.form.menuBar()->actionGeometry(f.form.Omprogrammet1);
    QTest::mouseClick(f.form.menuBar(), Qt::LeftButton, {}, item.center());
    QVERIFY(sawDialog);
    QVERIFY(!about::AboutBox->isVisible());
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.opened.first().host(), QUrl::fromUserInput(about::HomePageAddress()).host());
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTRY_COMPARE(f.row(0), kHeader);
    QCOMPARE(f.row(33), row33);
    QCOMPARE(f.form.SpinEdit1->text(), QString("10000"));
  }

  void afslutCloses() {
    Fixture f;
    QVERIFY(f.ready());
    QTest::mouseClick(f.form.BitBtn3, Qt::LeftButton);
    QVERIFY(!f.form.isVisible());
  }
};

int main(int argc, char** argv) {
  shell::Application application(argc, argv, QString::fromUtf8("Løbetider"));
  TestPredictorWindow test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_predictor_window.moc"
