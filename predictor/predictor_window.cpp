#include "predictor/predict_finish_time_form.h"

#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "predictor/help_text.h"
#include "predictor/pace_model.h"
#include "shared/controls/bevel.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/placed_label.h"
#include "shared/controls/string_grid.h"
#include "shared/controls/text_box.h"
#include "shared/shell/about_command.h"
#include "shared/text/text_settings.h"

namespace predictor {

TPredictFinishTimeForm* PredictFinishTimeForm = nullptr;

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

class PageControl : public QTabWidget {
 public:
  explicit PageControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new FixedWidthTabBar(kTabWidth));
  }
};

}  // namespace

TPredictFinishTimeForm::TPredictFinishTimeForm(QWidget* parent)
    : shell::MainWindow(kClientSize, parent) {
  setObjectName("PredictFinishTimeForm");
  setWindowTitle(QString::fromUtf8("Beregn mulige løbetider..."));

  PageControl1 = new PageControl(centralWidget());
  PageControl1->setGeometry(QRect(QPoint(0, 0), kClientSize));
  CreatePredictionPage();
  CreateHelpPage();
  PageControl1->setCurrentWidget(TabSheet1);

  Omprogrammet1 = menuBar()->addAction("Om programmet...");

  setDefaultButton(BitBtn3);
  setTabOrder(SpinEdit1, MaskEdit1);
  setTabOrder(MaskEdit1, BitBtn1);
  setTabOrder(BitBtn1, BitBtn3);
  setTabOrder(BitBtn3, ColorStringGrid1);
  SpinEdit1->setFocus();

  connect(this, &shell::MainWindow::activated, this, &TPredictFinishTimeForm::FormActivate);
  connect(BitBtn1, &QPushButton::clicked, this, &TPredictFinishTimeForm::BitBtn1Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TPredictFinishTimeForm::BitBtn3Click);
  connect(Omprogrammet1, &QAction::triggered, this, &TPredictFinishTimeForm::Omprogrammet1Click);
  connect(ColorStringGrid1, &controls::StringGrid::getCellColor, this,
          &TPredictFinishTimeForm::ColorStringGrid1GetCellColor);

  PredictFinishTimeForm = this;
}

TPredictFinishTimeForm::~TPredictFinishTimeForm() {
  if (PredictFinishTimeForm == this) PredictFinishTimeForm = nullptr;
}

void TPredictFinishTimeForm::CreatePredictionPage() {
  TabSheet1 = new QWidget;
  PageControl1->addTab(TabSheet1, QString::fromUtf8("Løbetider"));

  Bevel1 = new controls::Bevel(TabSheet1);
  Bevel1->setGeometry(24, 16, 201, 81);
  Label1 = controls::PlaceLabel("Distance (m)", 56, 32, TabSheet1);
  Label2 = controls::PlaceLabel("Tid (tt:mm:ss)", 136, 32, TabSheet1);
  Label3 = controls::PlaceLabel("PR:", 32, 64, TabSheet1);

  SpinEdit1 = new controls::IntegerSpinBox(TabSheet1);
  SpinEdit1->setGeometry(56, 56, 65, 22);
  SpinEdit1->setRange(0, 1000000);
  SpinEdit1->setSingleStep(50);
  SpinEdit1->setValue(10000);

  MaskEdit1 = new controls::MaskedTimeEdit(TabSheet1);
  MaskEdit1->setGeometry(136, 56, 57, 21);
  const QChar mark = QChar(char16_t(text::CurrentTextSettings().TimeMark));
  MaskEdit1->setTimeText(QString("00") + mark + "39" + mark + "47");

  BitBtn1 = new controls::PictureButton("Beregn", controls::CalculatorPicture(), TabSheet1);
  BitBtn1->setGeometry(288, 54, 75, 25);
  BitBtn3 = new controls::PictureButton("Afslut", controls::OkPicture(), TabSheet1);
  BitBtn3->setGeometry(288, 16, 75, 25);

  ColorStringGrid1 =
      new controls::StringGrid(kPredictionColumnCount, kPredictionRowCount + 1, TabSheet1);
  ColorStringGrid1->setGeometry(24, 108, 337, 217);
  ColorStringGrid1->setDefaultColumnWidth(62);
  ColorStringGrid1->setDefaultRowHeight(16);
}

void TPredictFinishTimeForm::CreateHelpPage() {
  TabSheet2 = new QWidget;
  PageControl1->addTab(TabSheet2, "Vejledning");
  Memo1 = new controls::TextBox(TabSheet2);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control; Enter is a new line in the text.
  Memo1->setTabChangesFocus(true);
  QStringList lines;
  for (const char16_t* line : HelpLines()) lines << QString::fromUtf16(line);
  Memo1->setPlainText(lines.join('\n'));
  // The page is laid out only when the window is shown; a layout keeps the box on the page's
  // client area from then on, at any size and scale.
  auto* pageLayout = new QVBoxLayout(TabSheet2);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(Memo1);
}

void TPredictFinishTimeForm::FormActivate() {
  ColorStringGrid1->setCell(0, 0, "Dist. (m)");
  ColorStringGrid1->setCell(1, 0, "Tid");
  ColorStringGrid1->setCell(4, 0, "Tid i sek.");
  ColorStringGrid1->setCell(3, 0, "sek/km");
  ColorStringGrid1->setCell(2, 0, "min/km");
}

void TPredictFinishTimeForm::BitBtn1Click() {
  const text::TextSettings& settings = text::CurrentTextSettings();
  const auto paceFactor =
      ComputePaceFactor(MaskEdit1->timeText().toStdU32String(), SpinEdit1->value(), settings);
  // Without a pace factor the table is emptied: no stale rows beside inputs they don't fit.
  const std::vector<PredictionRow> rows =
      paceFactor ? PredictionRows(*paceFactor, settings) : std::vector<PredictionRow>();
  static constexpr int kWriteOrder[kPredictionColumnCount] = {0, 4, 1, 3, 2};
  for (int row = 1; row <= kPredictionRowCount; ++row) {
    for (int col : kWriteOrder) {
      ColorStringGrid1->setCell(
          col, row, rows.empty() ? QString() : QString::fromStdU32String(rows[row - 1][col]));
    }
  }
}

void TPredictFinishTimeForm::BitBtn3Click() {
  close();
}

void TPredictFinishTimeForm::Omprogrammet1Click() {
  shell::ShowAboutBox();
}

void TPredictFinishTimeForm::ColorStringGrid1GetCellColor(int /*row*/, int col,
                                                          controls::GridDrawState /*state*/,
                                                          QBrush* /*brush*/, QFont* font) {
  font->setBold(col < 2);
}

}  // namespace predictor
