// SPDX-License-Identifier: MIT
#include "predictor/predictor_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "predictor/help_text.h"
#include "predictor/pace_model.h"
#include "shared/controls/announcer.h"
#include "shared/controls/bevel.h"
#include "shared/controls/elided_field.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/placed_label.h"
#include "shared/controls/select_after_focus.h"
#include "shared/controls/string_grid.h"
#include "shared/controls/text_box.h"
#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "shared/text/text_errors.h"
#include "shared/text/text_settings.h"

namespace predictor {

namespace {

constexpr QSize kClientSize(387, 371);
constexpr int kTabWidth = 80;

// Page tabs of one fixed width, whatever their caption.
class FixedWidthTabBar : public QTabBar {
 public:
  explicit FixedWidthTabBar(int width) : width_(width) {}

 protected:
  QSize tabSizeHint(int index) const override {
    return {width_, QTabBar::tabSizeHint(index).height()};
  }

 private:
  int width_;
};

// The table's distance and time columns are bold, the fixed ones included.
controls::CellStyle DistanceAndTimeInBold(int col, int /*row*/, controls::GridDrawState /*state*/,
                                          const controls::CellStyle& standard) {
  controls::CellStyle style = standard;
  style.font.setBold(col < 2);
  return style;
}

class PageControl : public QTabWidget {
 public:
  explicit PageControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new FixedWidthTabBar(kTabWidth));
  }
};

}  // namespace

PredictorWindow::PredictorWindow(const text::TextSettings& settings, QWidget* parent)
    : shell::MainWindow(kClientSize, parent), settings_(settings) {
  setObjectName("predictorWindow");
  setWindowTitle(QString::fromUtf8("Beregn mulige løbetider..."));

  pages_ = new PageControl(centralWidget());
  pages_->setObjectName("pages");
  pages_->setGeometry(QRect(QPoint(0, 0), kClientSize));
  createPredictionPage();
  createHelpPage();
  pages_->setCurrentWidget(predictionPage_);
  pages_->setAccessibleName(QString::fromUtf8("Sider"));
  announcer_ = new controls::Announcer(centralWidget());

  aboutCommand_ = menuBar()->addAction("Om programmet...");
  aboutCommand_->setObjectName("aboutCommand");

  setDefaultButton(closeButton_);
  controls::SelectAfterFocus(*recordDistance_);
  controls::SelectAfterFocus(*recordTime_);
  setTabOrder(recordDistance_, recordTime_);
  setTabOrder(recordTime_, calculateButton_);
  setTabOrder(calculateButton_, closeButton_);
  setTabOrder(closeButton_, predictionTable_);
  recordDistance_->setFocus();

  connect(this, &shell::MainWindow::activated, this, &PredictorWindow::writeTableHeader);
  connect(calculateButton_, &QPushButton::clicked, this, &PredictorWindow::showPredictions);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  shell::ConnectAboutCommand(*aboutCommand_);
  connect(recordTime_, &controls::MaskedTimeEdit::leaveRefused, this,
          &shell::Application::ShowError);
  predictionTable_->setCellStyleHook(DistanceAndTimeInBold);
}

void PredictorWindow::createPredictionPage() {
  predictionPage_ = new QWidget;
  predictionPage_->setObjectName("predictionPage");
  pages_->addTab(predictionPage_, QString::fromUtf8("Løbetider"));

  recordFrame_ = new controls::Bevel(predictionPage_);
  recordFrame_->setGeometry(24, 16, 201, 81);
  distanceLabel_ = controls::PlaceLabel("Distance (m)", 56, 32, predictionPage_);
  timeLabel_ = controls::PlaceLabel("Tid (tt:mm:ss)", 136, 32, predictionPage_);
  recordLabel_ = controls::PlaceLabel("PR:", 32, 64, predictionPage_);
  distanceLabel_->setObjectName("distanceLabel");
  timeLabel_->setObjectName("timeLabel");
  recordLabel_->setObjectName("recordLabel");

  recordDistance_ = new controls::IntegerSpinBox(settings_, predictionPage_);
  recordDistance_->setObjectName("recordDistance");
  recordDistance_->setGeometry(56, 56, 65, 22);
  recordDistance_->setRange(0, 1000000);
  recordDistance_->setSingleStep(50);
  recordDistance_->setValue(10000);
  controls::ElideWhenCut(recordDistance_);

  recordTime_ = new controls::MaskedTimeEdit(settings_, predictionPage_);
  recordTime_->setObjectName("recordTime");
  recordTime_->setGeometry(136, 56, 57, 21);
  const QString mark = QString::fromUcs4(&settings_.TimeMark, 1);  // whole, even outside 16 bits
  recordTime_->setTimeText(QString("00") + mark + "39" + mark + "47");

  calculateButton_ =
      new controls::PictureButton("Beregn", controls::CalculatorPicture(), predictionPage_);
  calculateButton_->setObjectName("calculateButton");
  calculateButton_->setGeometry(288, 54, 75, 25);
  closeButton_ = new controls::PictureButton("Afslut", controls::OkPicture(), predictionPage_);
  closeButton_->setObjectName("closeButton");
  closeButton_->setGeometry(288, 16, 75, 25);

  predictionTable_ =
      new controls::StringGrid(kPredictionColumnCount, kPredictionRowCount + 1, predictionPage_);
  predictionTable_->setObjectName("predictionTable");
  predictionTable_->setGeometry(24, 108, 337, 217);
  predictionTable_->setDefaultColumnWidth(62);
  predictionTable_->setDefaultRowHeight(16);

  describeRecordInputs();
  calculateButton_->setAccessibleDescription(
      QString::fromUtf8("Beregner de mulige løbetider på 64 distancer ud fra din rekord"));
  closeButton_->setAccessibleDescription(QString::fromUtf8("Lukker programmet"));
  predictionTable_->setAccessibleName(QString::fromUtf8("Mulige løbetider"));
  predictionTable_->setAccessibleDescription(QString::fromUtf8(
      "En række pr. distance: tid, tempo i min/km og sek/km og tiden i sekunder"));
}

// What a screen reader says for the record's two boxes. The labels above and beside them are
// tied to them too; none has a mnemonic, so tying them changes nothing that is shown.
void PredictorWindow::describeRecordInputs() {
  distanceLabel_->setBuddy(recordDistance_);
  recordLabel_->setBuddy(recordDistance_);
  timeLabel_->setBuddy(recordTime_);
  recordDistance_->setAccessibleName(QString::fromUtf8("Distance i meter"));
  recordDistance_->setAccessibleDescription(
      QString::fromUtf8("Distancen for din personlige rekord; pil op og ned ændrer den med 50"));
  recordTime_->setAccessibleName(QString::fromUtf8("Tid for din personlige rekord"));
  recordTime_->setAccessibleDescription(
      QString::fromUtf8("Timer, minutter og sekunder; Escape fortryder ændringen"));
}

void PredictorWindow::createHelpPage() {
  helpPage_ = new QWidget;
  helpPage_->setObjectName("helpPage");
  pages_->addTab(helpPage_, "Vejledning");
  // The help text is made when its page is first opened: nothing shows it before.
  connect(pages_, &QTabWidget::currentChanged, this, [this] {
    if (pages_->currentWidget() == helpPage_ && helpText_ == nullptr) createHelpText();
  });
}

void PredictorWindow::createHelpText() {
  helpText_ = new controls::TextBox(helpPage_);
  helpText_->setObjectName("helpText");
  helpText_->setAccessibleName("Vejledning");
  helpText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  helpText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control; Enter is a new line in the text.
  helpText_->setTabChangesFocus(true);
  helpText_->setFlowingLines(HelpLines());
  // A layout keeps the box on the page's client area, at any size and scale.
  auto* pageLayout = new QVBoxLayout(helpPage_);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(helpText_);
  // On a page already showing, the box is placed and shown at once, before the page paints,
  // not when Qt would show it later.
  if (helpPage_->isVisible()) {
    pageLayout->activate();
    helpText_->show();
  }
}

// A window that opens without the keyboard focus (a compositor that gives it none, a desktop that
// keeps the focus where it was) is not activated until the user clicks it; its first picture
// already shows the header.
void PredictorWindow::showEvent(QShowEvent* event) {
  if (!shownBefore_ && !event->spontaneous()) {
    shownBefore_ = true;
    writeTableHeader();
  }
  shell::MainWindow::showEvent(event);
}

void PredictorWindow::writeTableHeader() {
  predictionTable_->setCell(0, 0, "Dist. (m)");
  predictionTable_->setCell(1, 0, "Tid");
  predictionTable_->setCell(4, 0, "Tid i sek.");
  predictionTable_->setCell(3, 0, "sek/km");
  predictionTable_->setCell(2, 0, "min/km");
}

void PredictorWindow::showPredictions() {
  const auto paceFactor = ComputePaceFactor(recordTime_->timeText().toStdU32String(),
                                            recordDistance_->value(), settings_);
  // Without a pace factor the table is emptied: no stale rows beside inputs they don't fit. Rows
  // that cannot be computed are handled the same way; no error leaves the handler.
  std::vector<PredictionRow> rows;
  if (paceFactor) {
    try {
      rows = PredictionRows(*paceFactor, settings_);
    } catch (const text::ArithmeticError&) {
    } catch (const text::ConversionError&) {
    }
  }
  // Each row's cells are written in the order their values are computed (distance, seconds, time,
  // pace in seconds, pace); nothing shows the order, as the table repaints after the handler.
  static constexpr int kWriteOrder[kPredictionColumnCount] = {0, 4, 1, 3, 2};
  for (int row = 1; row <= kPredictionRowCount; ++row) {
    for (int col : kWriteOrder) {
      predictionTable_->setCell(
          col, row, rows.empty() ? QString() : QString::fromStdU32String(rows[row - 1][col]));
    }
  }
  // The table is out of the focus's way: a screen reader is told it has been filled or emptied.
  announcer_->announce(
      rows.empty()
          ? QString::fromUtf8("Tabellen er tømt")
          : QString::fromUtf8("Tabellen er udfyldt: %1 distancer").arg(kPredictionRowCount));
}

}  // namespace predictor
