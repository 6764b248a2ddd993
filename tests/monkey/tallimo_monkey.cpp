// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "calculator/calculator_window.h"
#include "calculator/solver.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/text/text_settings.h"
#include "tests/monkey/program_under_test.h"
#include "tests/monkey/random_content.h"

namespace {

using monkey::Marks;

int CentreY(const QWidget* widget, const QWidget& window) {
  return widget->mapTo(&window, widget->rect().center()).y();
}

// Exactly one target box is ticked and the field beside it is the disabled one; when an input or
// the speed mode changed, the target field holds a text of its pattern or the failure text of its
// mode; the converter's result is "0" or a number with two decimals.
class TallimoChecks : public monkey::WindowChecks {
 public:
  TallimoChecks(QWidget& window, Marks marks) : window_(window), marks_(marks) {
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    for (QLineEdit* field : fields) {
      if (field->isReadOnly()) result_ = field;
    }
    // Each target box goes with the field on its row, to its left.
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
      QLineEdit* beside = nullptr;
      for (QLineEdit* field : fields) {
        if (field == result_ ||
            field->mapTo(&window, QPoint()).x() >= box->mapTo(&window, QPoint()).x()) {
          continue;
        }
        const int distance = std::abs(CentreY(field, window) - CentreY(box, window));
        if (distance < 12 && (beside == nullptr || distance < std::abs(CentreY(beside, window) -
                                                                       CentreY(box, window)))) {
          beside = field;
        }
      }
      rows_.push_back({box, beside});
    }
    std::sort(rows_.begin(), rows_.end(), [&window](const Row& a, const Row& b) {
      return CentreY(a.box, window) < CentreY(b.box, window);
    });
    for (QRadioButton* mode : window.findChildren<QRadioButton*>()) modes_.push_back(mode);
    std::sort(modes_.begin(), modes_.end(),
              [&window](const QRadioButton* a, const QRadioButton* b) {
                return CentreY(a, window) < CentreY(b, window);
              });
  }

  void before() override {
    textsBefore_ = texts();
    targetBefore_ = target();
    paceBefore_ = pace();
  }

  QString after() override {
    if (rows_.size() != 3 || modes_.size() != 2 || result_ == nullptr) {
      return QStringLiteral("the window does not have three target rows, two modes and a result");
    }
    int ticked = 0;
    for (const Row& row : rows_) {
      if (row.field == nullptr) return QStringLiteral("a target box without a field beside it");
      if (row.box->isChecked()) ++ticked;
      if (row.field->isEnabled() == row.box->isChecked()) {
        return QStringLiteral("the field beside a %1 target box is %2")
            .arg(row.box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear"),
                 row.field->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
      }
    }
    if (ticked != 1) return QStringLiteral("%1 target boxes are ticked").arg(ticked);

    const QString converted = result_->text();
    if (converted != QLatin1String("0") && !monkey::IsPatternNumber(converted, marks_.decimal, 2)) {
      return QStringLiteral("the converter shows ") + monkey::Quoted(converted);
    }

    const int now = target();
    const QStringList textsNow = texts();
    bool inputChanged = pace() != paceBefore_;
    for (int i = 0; i < 3; ++i) {
      if (i != now && textsNow[i] != textsBefore_[i]) inputChanged = true;
    }
    if (now != targetBefore_ || !inputChanged) return QString();
    const QString name = QStringList{QStringLiteral("distance"), QStringLiteral("speed"),
                                     QStringLiteral("time")}[now];
    const QString mode = pace() ? QStringLiteral("pace") : QStringLiteral("km/h");
    if (!fitsTarget(now, textsNow[now])) {
      return QStringLiteral("after an input changed, the %1 target shows %2 in %3 mode")
          .arg(name, monkey::Quoted(textsNow[now]), mode);
    }
    const QString solved = solvedText();
    if (shows(now, solved, textsNow[now])) return QString();
    return QStringLiteral("the %1 target shows %2 where the solver gives %3 (%4 mode)")
        .arg(name, monkey::Quoted(textsNow[now]), monkey::Quoted(solved), mode);
  }

 private:
  struct Row {
    QCheckBox* box;
    QLineEdit* field;
  };

  QStringList texts() const {
    QStringList shown;
    for (const Row& row : rows_)
      shown << (row.field != nullptr ? row.field->displayText() : QString());
    return shown;
  }
  int target() const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].box->isChecked()) return static_cast<int>(i);
    }
    return -1;
  }
  bool pace() const { return !modes_.empty() && modes_.front()->isChecked(); }

  // The text the solver gives for what the fields hold now; blank time positions read as spaces.
  QString solvedText() const {
    QString time = rows_[2].field->displayText();
    time.replace(QLatin1Char('_'), QLatin1Char(' '));
    const calculator::TargetFlags flags{rows_[0].box->isChecked(), rows_[1].box->isChecked(),
                                        rows_[2].box->isChecked()};
    const calculator::SolverTexts texts{rows_[0].field->text().toStdU32String(),
                                        rows_[1].field->text().toStdU32String(),
                                        time.toStdU32String()};
    const auto solution = calculator::SolveTarget(
        pace() ? calculator::SpeedMode::Pace : calculator::SpeedMode::KmPerHour, flags, texts,
        text::CurrentTextSettings());
    return solution ? QString::fromStdU32String(solution->text) : QString();
  }

  // Whether the target field shows the solved text; the time field shows an empty one as blanks.
  bool shows(int index, const QString& solved, const QString& shown) const {
    if (index < 2) return shown == solved;
    if (solved.size() == 8) {
      // The time field writes its own time mark into the two separator positions.
      QString marked = solved;
      marked[2] = marks_.time;
      marked[5] = marks_.time;
      return shown == marked;
    }
    if (!solved.isEmpty()) return shown == solved;
    return shown == QStringLiteral("__") + marks_.time + QStringLiteral("__") + marks_.time +
                        QStringLiteral("__");
  }

  bool fitsTarget(int index, const QString& shown) const {
    const QString blankTime = QStringLiteral("__") + marks_.time + QStringLiteral("__") +
                              marks_.time + QStringLiteral("__");
    switch (index) {
      case 0:
        return monkey::IsPatternNumber(shown, marks_.decimal, 2) ||
               shown == (pace() ? QStringLiteral("0") : QString());
      case 1:
        return pace() ? monkey::IsTimeText(shown, marks_.time) || shown == QLatin1String("0")
                      : monkey::IsPatternNumber(shown, marks_.decimal, 2) || shown.isEmpty();
      default:
        return monkey::IsTimeText(shown, marks_.time) || (!pace() && shown == blankTime);
    }
  }

  QWidget& window_;
  Marks marks_;
  std::vector<Row> rows_;
  std::vector<QRadioButton*> modes_;
  QLineEdit* result_ = nullptr;
  QStringList textsBefore_;
  int targetBefore_ = -1;
  bool paceBefore_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  monkey::ProgramUnderTest program;
  program.name = QStringLiteral("Tallimo");
  program.info.title = QStringLiteral("Lommeregner");
  program.info.aboutTitleWord = QStringLiteral("\"Lommeregner\"");
  program.createWindow = [] { return std::make_unique<calculator::CalculatorWindow>(); };
  program.designedEnds = {monkey::EndKind::CtrlX, monkey::EndKind::ClickOnMenu,
                          monkey::EndKind::KeyInMenu};
  program.checks = [](QWidget& window, Marks marks) {
    return std::make_unique<TallimoChecks>(window, marks);
  };
  return monkey::MonkeyMain(argc, argv, program);
}
