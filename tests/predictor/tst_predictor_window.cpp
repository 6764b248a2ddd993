// SPDX-License-Identifier: MIT
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>

#include "predictor/pace_model.h"
#include "predictor/predictor_window.h"
#include "shared/about/link_label.h"
#include "shared/about/maker_details.h"
#include "shared/controls/beep.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/string_grid.h"
#include "shared/controls/text_box.h"
#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "shared/text/text_settings.h"
#include "tests/support/foreign_input.h"
#include "tests/support/message_box_closer.h"
#include "tests/support/url_catcher.h"

using predictor::PredictorWindow;

namespace {

// Drives the predictor window with keys, clicks, pastes and drops, and reads the outcome back from
// its controls. Each slot of TestPredictorWindow builds its own Fixture, which creates the window
// with the given regional marks, shows it and finds controls by object name. A slot waits for
// ready() before it sends input, since keyboard focus needs an active window. Many expected cells
// are literal texts for the starting record of 10000 m in 00:39:47. The clipboard, the beep count
// and the application object outlive a slot.
const QStringList kHeader = {"Dist. (m)", "Tid", "min/km", "sek/km", "Tid i sek."};
const text::TextSettings kPointAndColon{U'.', U':', U"am", U"pm"};
const text::TextSettings kCommaAndPoint{U',', U'.', U"AM", U"PM"};

// A shown predictor window with its about dialog, as the program starts them.
class Fixture {
 public:
  explicit Fixture(const text::TextSettings& settings = kPointAndColon) : form(settings) {
    shell::AttachAboutDialog(form, "Skarvelin");
    form.show();
    form.activateWindow();
  }
  // False when the window did not become active in time; slots wrap the call in QVERIFY and stop
  // there, as later focus checks would fail for the wrong reason.
  bool ready() { return QTest::qWaitForWindowActive(&form); }

  QString cell(int col, int row) const { return predictionTable()->cell(col, row); }
  QStringList row(int row) const {
    QStringList cells;
    for (int col = 0; col < 5; ++col) cells << cell(col, row);
    return cells;
  }
  // Types as a user would, so the keys pass through the control's own handling instead of
  // setText(). The old text is deleted by a key of its own because an empty argument sends no keys
  // at all, and the box must still end up empty.
  void typeDistance(const QString& text) {
    recordDistance()->setFocus();
    QTest::keyClick(recordDistance(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(recordDistance(), Qt::Key_Backspace);
    QTest::keyClicks(recordDistance(), text);
  }
  void clickBeregn() { QTest::mouseClick(calculateButton(), Qt::LeftButton); }
  // Row 0 holds the header and is left out, so a table with its header alone counts as empty.
  bool bodyEmpty() const {
    for (int row = 1; row <= 64; ++row)
      for (int col = 0; col < 5; ++col)
        if (!cell(col, row).isEmpty()) return false;
    return true;
  }

  // The window's controls, by the names it gives them.
  template <class Control>
  Control* part(const char* name) const {
    // Looked up afresh on each call, since a control may be created late, as the help text is. A
    // missing name aborts the whole test program through qFatal, so callers need no null check.
    Control* control = form.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control named %s", name);
    return control;
  }
  QTabWidget* pages() const { return part<QTabWidget>("pages"); }
  QWidget* predictionPage() const { return part<QWidget>("predictionPage"); }
  QWidget* helpPage() const { return part<QWidget>("helpPage"); }
  controls::IntegerSpinBox* recordDistance() const {
    return part<controls::IntegerSpinBox>("recordDistance");
  }
  controls::MaskedTimeEdit* recordTime() const {
    return part<controls::MaskedTimeEdit>("recordTime");
  }
  controls::PictureButton* calculateButton() const {
    return part<controls::PictureButton>("calculateButton");
  }
  controls::PictureButton* closeButton() const {
    return part<controls::PictureButton>("closeButton");
  }
  controls::StringGrid* predictionTable() const {
    return part<controls::StringGrid>("predictionTable");
  }
  // Call this after the help page has been opened: before that the control does not exist and
  // part() aborts.
  controls::TextBox* helpText() const { return part<controls::TextBox>("helpText"); }
  QAction* aboutCommand() const { return part<QAction>("aboutCommand"); }

  PredictorWindow form;
};

// Keeps the window from learning that it became active, as where the compositor or the desktop
// opens it without the keyboard focus.
class ActivationWithheld : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::WindowActivate;
  }
};

// The texts of the table's header row when the row is first painted.
class HeaderAtFirstPaint : public QObject {
 public:
  explicit HeaderAtFirstPaint(controls::StringGrid* table) : table_(table) {
    table->horizontalHeader()->viewport()->installEventFilter(this);
  }
  bool painted() const { return painted_; }
  QStringList header() const { return header_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      for (int col = 0; col < 5; ++col) header_ << table_->cell(col, 0);
    }
    return false;
  }

 private:
  controls::StringGrid* table_;
  bool painted_ = false;
  QStringList header_;
};

// The dark pixels inside a cell of the table in a picture of its window.
int InkInCell(const QImage& window, const QWidget& form, controls::StringGrid* table, int col,
              int row) {
  const qreal scale = window.devicePixelRatio();
  const QRect cell = table->cellRect(col, row).translated(table->mapTo(&form, QPoint()));
  const QRect pixels(cell.topLeft() * scale, cell.size() * scale);
  int dark = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x) dark += qGray(window.pixel(x, y)) < 128;
  return dark;
}

}  // namespace

class TestPredictorWindow : public QObject {
  Q_OBJECT

 private slots:
  void startState() {
    Fixture f;
    QVERIFY(f.ready());
    QCOMPARE(f.form.windowTitle(), QString::fromUtf8("Beregn mulige løbetider..."));
    QCOMPARE(f.form.centralWidget()->size(), QSize(387, 371));
    QCOMPARE(f.recordDistance()->text(), QString("10000"));
    QCOMPARE(f.recordTime()->text(), QString("00:39:47"));
    QCOMPARE(f.pages()->currentWidget(), f.predictionPage());
    QCOMPARE(f.pages()->tabText(0), QString::fromUtf8("Løbetider"));
    QCOMPARE(f.pages()->tabText(1), QString("Vejledning"));
    QVERIFY(f.recordDistance()->hasFocus());
    QCOMPARE(f.row(0), kHeader);
    // Starting values stand in the inputs, but nothing is computed until the button is clicked.
    QVERIFY(f.bodyEmpty());
    QCOMPARE(f.form.menuBar()->actions().size(), 1);
    QCOMPARE(f.aboutCommand()->text(), QString("Om programmet..."));
  }

  // The header row is in the window's first picture, whether the window becomes active or opens
  // without the focus and stays inactive (no activation reaches it).
  void headerInTheFirstPicture_data() {
    QTest::addColumn<bool>("activates");
    QTest::newRow("activated") << true;
    QTest::newRow("never activated") << false;
  }
  void headerInTheFirstPicture() {
    QFETCH(bool, activates);
    PredictorWindow form(kPointAndColon);
    ActivationWithheld withheld;
    if (!activates) form.installEventFilter(&withheld);
    controls::StringGrid* table = form.findChild<controls::StringGrid*>("predictionTable");
    const HeaderAtFirstPaint first(table);
    QSignalSpy activations(&form, &shell::MainWindow::activated);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (activates) QTRY_COMPARE(activations.count(), 1);
    QTRY_VERIFY(first.painted());
    QCOMPARE(first.header(), kHeader);
    // On screen: every header cell holds text. Without activation nothing has painted the window
    // again since its first picture.
    const QImage onScreen = form.screen()->grabWindow(form.winId()).toImage();
    for (int col = 0; col < 5; ++col)
      QVERIFY2(InkInCell(onScreen, form, table, col, 0) > 0, qPrintable(kHeader[col]));
    QCOMPARE(activations.count(), activates ? 1 : 0);
  }

  // A regional time mark beyond 16 bits (here U+1F552, a clock face) is written whole into the
  // starting time, and the starting time computes.
  void startingTimeWithAMarkBeyond16Bits() {
    Fixture f({U'.', U'\U0001F552', U"am", U"pm"});
    QVERIFY(f.ready());
    // The mark takes two UTF-16 units and does not fit a single QChar, so it is built as a string.
    // The whole time is then six digits and two marks, ten units long.
    const QString mark = QString::fromUcs4(U"\U0001F552", 1);
    QCOMPARE(f.recordTime()->timeText(), "00" + mark + "39" + mark + "47");
    f.clickBeregn();
    // Row 33 is the record's own distance, 10000 m, so its time must come back as the starting
    // time, marks included.
    QCOMPARE(f.cell(1, 33), "00" + mark + "39" + mark + "47");
  }

  void tabOrder() {
    Fixture f;
    QVERIFY(f.ready());
    // The distance box has focus at the start, so the list begins with the control after it.
    const QList<QWidget*> expected = {f.recordTime(), f.calculateButton(), f.closeButton(),
                                      f.predictionTable()};
    for (QWidget* next : expected) {
      // The key goes to whatever holds focus at that moment, as it would for a user, so each step
      // starts from where the last one landed.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void beregnFillsTheTable() {
    Fixture f;
    QVERIFY(f.ready());
    f.clickBeregn();
    QCOMPARE(f.row(0), kHeader);
    // The last cell is total seconds and the second the same time with its fraction dropped: 15.9
    // seconds shows as 00:00:15.
    QCOMPARE(f.row(1), (QStringList{"100", "00:00:15", "00:02:39", "159.2", "15.9"}));
    QCOMPARE(f.row(33), (QStringList{"10000", "00:39:47", "00:03:58", "238.7", "2387.0"}));
    QCOMPARE(f.row(64), (QStringList{"42195", "03:05:20", "00:04:23", "263.6", "11120.7"}));
    // The inputs stand as they were.
    QCOMPARE(f.recordDistance()->text(), QString("10000"));
    QCOMPARE(f.recordTime()->text(), QString("00:39:47"));
  }

  void commaLocale() {
    Fixture f(kCommaAndPoint);
    QVERIFY(f.ready());
    QCOMPARE(f.recordTime()->text(), QString("00.39.47"));
    f.clickBeregn();
    QCOMPARE(f.row(33), (QStringList{"10000", "00.39.47", "00.03.58", "238,7", "2387,0"}));
  }

  // Ctrl+A and Ctrl+C put the whole table on the clipboard, header row included, as a Danish
  // spreadsheet reads it: tab-separated cells with their decimal commas. Nothing is cut.
  void copiesTheTableForASpreadsheet() {
    Fixture f(kCommaAndPoint);
    QVERIFY(f.ready());
    f.clickBeregn();
    // Kept to show further down that copying leaves the cells as they were.
    const QStringList row33 = f.row(33);
    f.predictionTable()->setFocus();
    QTest::keyClick(f.predictionTable(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.predictionTable(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    // One header line, 64 rows and the empty piece that split() yields after the final line break:
    // 1 + 64 + 1 = 66.
    QCOMPARE(lines.size(), 66);
    QCOMPARE(lines[0], kHeader.join('\t'));
    QCOMPARE(lines[33], QString("10000\t00.39.47\t00.03.58\t238,7\t2387,0"));
    QCOMPARE(lines[65], QString());
    QCOMPARE(f.row(33), row33);
    QVERIFY(f.form.isVisible());
  }

  // A record of 1 m in 23.59.59 predicts times and seconds wider than their cells. Scrolled to
  // the end, every cell too narrow for its text draws it cut with an elision mark, and no cut
  // text is drawn bare ("2410832.20." read as a time); the tooltip, the cell and the copy of the
  // table keep the whole texts.
  void cutCellsShowAMark() {
    Fixture f(kCommaAndPoint);
    QVERIFY(f.ready());
    f.typeDistance("1");
    f.recordTime()->setFocus();
    // From position 0 the six digits overwrite the old ones and step over the marks, so "235959"
    // ends up as 23.59.59.
    f.recordTime()->setCursorPosition(0);
    QTest::keyClicks(f.recordTime(), "235959");
    QCOMPARE(f.recordTime()->text(), QString("23.59.59"));
    f.clickBeregn();
    controls::StringGrid* table = f.predictionTable();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(table->rowAt(table->viewport()->height() - 1), -1);  // the last row is in view
    const QString mark(QChar(u'\u2026'));
    QStringList cut;
    for (int row = 1; row <= 64; ++row) {
      for (int col = 0; col < 5; ++col) {
        const QString whole = f.cell(col, row);
        const QString drawn = table->cellTextAsDrawn(col, row);
        if (drawn == whole) continue;
        // A text drawn differently must be the beginning of the whole text plus one mark. The mark
        // is a single QChar, so chopped(1) removes exactly that.
        QVERIFY2(drawn.endsWith(mark) && whole.startsWith(drawn.chopped(1)), qPrintable(drawn));
        cut << whole;
      }
    }
    // The last row's time, and one that was shown bare as "2410832.20.".
    QCOMPARE(f.cell(1, 64), QString("3349092.20.41"));
    // Proves that cells were in fact cut; with none cut, the loop above would pass without
    // checking anything.
    QVERIFY2(cut.contains("3349092.20.41") && cut.contains("2410832.20.04"),
             qPrintable(cut.join(' ')));
    QVERIFY(table->cellTextAsDrawn(1, 64).startsWith("3349092"));

    // cellRect() is used here in the table's own coordinates, as in the grab further down, while
    // the event goes to the viewport; subtracting the viewport's position converts between them.
    const QPoint at = table->cellRect(1, 64).center() - table->viewport()->pos();
    QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    // sendEvent() delivers before it returns, so the tooltip can be checked at once.
    QApplication::sendEvent(table->viewport(), &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("3349092.20.41"));

    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 66);
    QCOMPARE(lines[64].split('\t').value(1), QString("3349092.20.41"));
    // The mark belongs to the drawing alone, so it must not reach a spreadsheet.
    QVERIFY(!QGuiApplication::clipboard()->text().contains(mark));

    // What the cell shows is its drawn text: the same pixels as a cell that holds just that.
    const QRect cell = table->cellRect(1, 64);
    // Taken while the cell still holds the whole text. The next line overwrites that text for
    // good, which is why this comparison comes after the checks of the cell, tooltip and copy.
    const QImage shown = table->grab(cell).toImage();
    table->setCell(1, 64, table->cellTextAsDrawn(1, 64));
    QCOMPARE(table->grab(cell).toImage(), shown);
  }

  void spaceAndEnterOnFocusedBeregn() {
    Fixture f;
    QVERIFY(f.ready());
    f.calculateButton()->setFocus();
    QTest::keyClick(f.calculateButton(), Qt::Key_Space);
    QCOMPARE(f.cell(1, 33), QString("00:39:47"));
    // A new time makes the second result differ from the first; otherwise the row left by the
    // Space key would pass as the answer to Enter.
    f.recordTime()->setTimeText("01:00:00");
    f.calculateButton()->setFocus();
    QTest::keyClick(f.calculateButton(), Qt::Key_Return);
    QVERIFY(f.form.isVisible());  // the focused button took Enter, not "Afslut"
    QCOMPARE(f.cell(1, 33), QString("01:00:00"));
  }

  // Columns 0 and 1 are drawn bold in every row, header included; the others plain. With the
  // same text in every cell, a bold cell holds more ink.
  void boldColumns() {
    Fixture f;
    QVERIFY(f.ready());
    f.clickBeregn();
    controls::StringGrid* table = f.predictionTable();
    // Row 1 holds the selected cell, drawn highlighted: rows 0, 2 and 3 show the fonts.
    const int rows[] = {0, 2, 3};
    for (const int row : rows)
      for (int col = 0; col < 5; ++col) table->setCell(col, row, "00:39:47");
    const QImage image = table->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Counts the pixels of a cell darker than middle grey. It reads the image grabbed above, so
    // later changes to the table do not show in it.
    const auto ink = [&](int col, int row) {
      const QRect cell = table->cellRect(col, row);
      int dark = 0;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
      return dark;
    };
    for (const int row : rows) {
      const int plain = ink(3, row);
      // Without any ink the equalities below would hold for blank cells as well.
      QVERIFY(plain > 0);
      QVERIFY2(ink(0, row) > plain && ink(1, row) > plain, qPrintable(QString::number(row)));
      // Same text in the same font gives the same count, so the plain columns must match exactly,
      // with no tolerance.
      QCOMPARE(ink(2, row), plain);
      QCOMPARE(ink(4, row), plain);
    }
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
    // The box must read 0 after the click, and a distance of 0 gives no pace factor, so this ends
    // like the row above.
    QTest::newRow("-5 becomes 0") << "-5"
                                  << "00:39:47"
                                  << "0";
    // No number is filled in for the empty box: it stays blank and the table is emptied.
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
    // The table must hold rows before the failing click, or the empty body at the end would prove
    // nothing.
    QVERIFY(!f.bodyEmpty());
    f.recordTime()->setTimeText(time);
    f.typeDistance(distance);
    f.clickBeregn();
    QCOMPARE(f.recordDistance()->text(), distanceAfter);
    QVERIFY(f.bodyEmpty());
    QCOMPARE(f.row(0), kHeader);
  }

  // The typed 2000000 exceeds the box's largest value. The click must bring it down to 1000000
  // first and then compute with that, so the box and the table agree.
  void distanceClampedBeforeComputing() {
    Fixture f;
    QVERIFY(f.ready());
    f.typeDistance("2000000");
    f.clickBeregn();
    QCOMPARE(f.recordDistance()->text(), QString("1000000"));
    // The expected texts come from the model itself for the clamped distance. Its vector has no
    // header, so indices 32 and 63 are the grid's rows 33 and 64.
    const auto expected = predictor::PredictionRows(
        *predictor::ComputePaceFactor(U"00:39:47", 1000000, kPointAndColon), kPointAndColon);
    QCOMPARE(f.cell(1, 33), QString::fromStdU32String(expected[32][1]));
    QCOMPARE(f.cell(4, 64), QString::fromStdU32String(expected[63][4]));
  }

  // One arrow key moves the distance by 50, and at either end, 0 and 1000000, the value stays
  // where it is instead of passing the limit or wrapping round.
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
    f.recordDistance()->setText(start);
    QTest::keyClick(f.recordDistance(), Qt::Key(key));
    QCOMPARE(f.recordDistance()->text(), after);
  }

  void timeBoxRefusesAnIncompleteTime() {
    Fixture f;
    QVERIFY(f.ready());
    f.recordTime()->setFocus();
    // Position 5 lies just behind the 9 of "00:39:47", so the key below takes that digit.
    f.recordTime()->setCursorPosition(5);
    QTest::keyClick(f.recordTime(), Qt::Key_Backspace);  // blanks a minute digit
    QVERIFY(f.recordTime()->displayText().contains('_'));
    const int beeps = controls::BeepCount();
    // Made before the Tab key that brings up the error box, so that it is in place when the box
    // appears.
    MessageBoxCloser closer;
    QTest::keyClick(f.recordTime(), Qt::Key_Tab);
    // The box need not be there when keyClick() returns, so this keeps events running until it is
    // seen or the wait times out.
    QTRY_VERIFY(closer.seen.has_value());
    QCOMPARE(closer.seen->caption, QString::fromUtf8("Løbetider"));
    QCOMPARE(closer.seen->text,
             QString("Invalid input value.  Use escape key to abandon changes."));
    QVERIFY(controls::BeepCount() > beeps);
    // The error box may have taken activation, and a control has focus only in an active window,
    // so the window is activated again before focus is checked.
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // Tab must not have got past the incomplete time: focus belongs in the time box, not on the
    // button that follows it.
    QTRY_VERIFY(f.recordTime()->hasFocus());
    // Escape drops the edit and brings back the last complete time.
    QTest::keyClick(f.recordTime(), Qt::Key_Escape);
    QCOMPARE(f.recordTime()->text(), QString("00:39:47"));
    QVERIFY(f.form.isVisible());  // Escape closes nothing
  }

  void enterInEachControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("closes");
    // The distance box is the exception: it takes Enter itself with a beep, while from the other
    // controls listed Enter closes the window.
    QTest::newRow("distance box beeps") << "recordDistance" << false;
    QTest::newRow("time box") << "recordTime" << true;
    QTest::newRow("grid") << "predictionTable" << true;
    QTest::newRow("page tabs") << "pages tabBar" << true;
    QTest::newRow("Afslut focused") << "closeButton" << true;
  }
  void enterInEachControl() {
    QFETCH(QString, control);
    QFETCH(bool, closes);
    Fixture f;
    QVERIFY(f.ready());
    // Ties the names in the data rows to widgets. A name without an entry here yields a null
    // pointer, which the next lines would use, so a new data row needs an entry too.
    const QMap<QString, QWidget*> controls = {{"recordDistance", f.recordDistance()},
                                              {"recordTime", f.recordTime()},
                                              {"predictionTable", f.predictionTable()},
                                              {"closeButton", f.closeButton()},
                                              {"pages tabBar", f.pages()->tabBar()}};
    QWidget* target = controls.value(control);
    target->setFocus();
    // A key sent to a control that refused focus would not show what Enter does for a user there.
    QVERIFY(target->hasFocus());
    const int beeps = controls::BeepCount();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(f.form.isVisible(), !closes);
    // Exactly one beep is due, so the count is compared with the reading taken before the key.
    if (!closes) QCOMPARE(controls::BeepCount(), beeps + 1);
  }

  // The help text is made when its page is first opened, placed and shown with it.
  void helpTextMadeWhenItsPageOpens() {
    Fixture f;
    QVERIFY(f.ready());
    // Searched directly rather than through helpText(), which would abort the program while the
    // control is absent.
    QCOMPARE(f.form.findChild<controls::TextBox*>("helpText"), nullptr);
    f.pages()->setCurrentIndex(1);
    QVERIFY(f.helpText()->isVisible());
    QCOMPARE(f.helpText()->geometry(), f.helpPage()->rect());
    QVERIFY(f.helpText()->toPlainText().startsWith(QString::fromUtf8("Indtast din personlige")));
    f.pages()->setCurrentIndex(0);
    f.pages()->setCurrentIndex(1);
    // Opening the page a second time must show the same control again, not add another on top.
    QCOMPARE(f.form.findChildren<controls::TextBox*>().size(), 1);
  }

  // What a user typed or selected in the help text is still there when they open the other page
  // and come back to it.
  void helpTextKeepsWhatTheUserDidThere() {
    Fixture f;
    QVERIFY(f.ready());
    QTabBar* tabs = f.pages()->tabBar();
    const auto open = [&](QWidget* page) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(f.pages()->indexOf(page)).center());
      return f.pages()->currentWidget() == page && page->isVisible();
    };
    QVERIFY(open(f.helpPage()));
    QTest::mouseClick(f.helpText()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY(f.helpText()->hasFocus());
    QTest::keyClick(f.helpText(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(f.helpText(), "Min note. ");
    QTest::keyClick(f.helpText(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    const QString text = f.helpText()->toPlainText();
    const QTextCursor cursor = f.helpText()->textCursor();
    QVERIFY2(text.startsWith("Min note. Indtast"), qPrintable(text));
    QVERIFY(cursor.hasSelection());

    QVERIFY(open(f.predictionPage()));
    QVERIFY(open(f.helpPage()));
    QCOMPARE(f.helpText()->toPlainText(), text);
    QCOMPARE(f.helpText()->textCursor().selectionStart(), cursor.selectionStart());
    QCOMPARE(f.helpText()->textCursor().selectionEnd(), cursor.selectionEnd());
  }

  void helpPage() {
    Fixture f;
    QVERIFY(f.ready());
    f.pages()->setCurrentIndex(1);
    // Two paragraphs with an empty line between them, each flowing at the page's width.
    const QStringList lines = f.helpText()->toPlainText().split('\n');
    // Plain text has line breaks only between paragraphs, not where a line wraps. Three pieces
    // thus mean two paragraphs and the empty one between them, with no fixed breaks inside.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QString::fromUtf8(
                           "Indtast din personlige rekord på en valgt distance. Distancen angives "
                           "i meter i den venstre boks ved enten at skrive tallet eller bruge "
                           "op/ned-pilene. Tiden angives i timer+sekunder i den højre boks. Tryk "
                           "herefter på Beregn-knappen og resultatet vises i den nederste "
                           "gitterboks."));
    QCOMPARE(lines[1], QString());
    QVERIFY(lines[2].startsWith(QString::fromUtf8(
        "Tiderne er et udtryk for den mulige bedste tid på de enkelte distancer. Det er således "
        "langt fra givet, at du")));
    QVERIFY(lines[2].endsWith(
        QString::fromUtf8("ligger indenfor en rimelig grænse af den indtastede distance.")));
    // The box can be edited, so the new line from Enter below is expected to change its text.
    QVERIFY(!f.helpText()->isReadOnly());
    // Enter in the help text is a new line there, not "Afslut".
    f.helpText()->setFocus();
    QTest::keyClick(f.helpText(), Qt::Key_Return);
    QVERIFY(f.form.isVisible());
    // The three pieces from before plus the one that Enter added.
    QCOMPARE(f.helpText()->toPlainText().split('\n').size(), 4);
    // Tab leaves the text instead of typing into it.
    const QString before = f.helpText()->toPlainText();
    QTest::keyClick(f.helpText(), Qt::Key_Tab);
    QCOMPARE(f.helpText()->toPlainText(), before);
    QVERIFY(!f.helpText()->hasFocus());
  }

  // The help text fills its page once the window is laid out, and wraps inside what it shows.
  void helpTextFillsItsPage() {
    Fixture f;
    QVERIFY(f.ready());
    f.pages()->setCurrentIndex(1);
    QTRY_VERIFY(f.helpText()->isVisible());
    QCOMPARE(f.helpText()->geometry(), f.helpPage()->rect());
    // Keeps the page narrow enough for the wrapping check below to mean something.
    QVERIFY(f.helpPage()->width() < 400);
    // The viewport is the area where text is drawn, without the frame or a scroll bar, so it sets
    // the width that lines must keep to.
    const int visibleWidth = f.helpText()->viewport()->width();
    for (QTextBlock block = f.helpText()->document()->begin(); block.isValid();
         block = block.next()) {
      const QTextLayout* layout = block.layout();
      // Each paragraph's layout is walked line by line as it was wrapped; naturalTextWidth() is
      // the width the text of a line really takes up.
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
    // The returned list must be empty; when it is not, QCOMPARE reports the difference.
    QCOMPARE(foreign_input::FeedEveryControl(&f.form), QStringList());
    f.pages()->setCurrentIndex(1);
    QCOMPARE(foreign_input::FeedEveryControl(&f.form), QStringList());
    QVERIFY(f.helpText()->toPlainText().contains("7,5"));
    f.pages()->setCurrentIndex(0);
    // The pastes and drops may have left anything in the inputs, so both are set anew to a known
    // record before computing.
    f.recordTime()->setText("00:39:47");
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
    f.predictionTable()->setCell(3, 0, "overwritten");
    UrlCatcher catcher({"http", "https"});
    bool sawDialog = false;
    QTimer watcher;  // the command opens the dialog once the menu bar is done with the click
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      QDialog* box = shell::Application::instance()->aboutDialog();
      if (!box->isVisible()) return;
      watcher.stop();
      sawDialog = box->isModal();
      QTest::keyClick(box, Qt::Key_Escape);
      QTest::mouseClick(box->findChild<about::LinkLabel*>("homePageLink"), Qt::LeftButton);
      sawDialog = sawDialog && box->isVisible();
      box->close();
    });
    const QRect item = f.form.menuBar()->actionGeometry(f.aboutCommand());
    watcher.start(5);
    QTest::mouseClick(f.form.menuBar(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(sawDialog);
    QVERIFY(!shell::Application::instance()->aboutDialog()->isVisible());
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.opened.first().host(), QUrl::fromUserInput(about::HomePageAddress()).host());
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTRY_COMPARE(f.row(0), kHeader);
    QCOMPARE(f.row(33), row33);
    QCOMPARE(f.recordDistance()->text(), QString("10000"));
  }

  void afslutCloses() {
    Fixture f;
    QVERIFY(f.ready());
    QTest::mouseClick(f.closeButton(), Qt::LeftButton);
    QVERIFY(!f.form.isVisible());
  }
};

// Stands in for QTEST_MAIN because the window relies on shell::Application, for instance for its
// about dialog. The object is created before the tests, as Qt widgets need an application first,
// and its name matches the caption expected on the error box.
int main(int argc, char** argv) {
  shell::Application application(argc, argv, QString::fromUtf8("Løbetider"));
  TestPredictorWindow test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_predictor_window.moc"
