// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "calculator/solver.h"
#include "calculator/tallimo_info.h"
#include "calculator/units.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/shell/application.h"
#include "tests/monkey/program_under_test.h"
#include "tests/monkey/random_content.h"

namespace {

using monkey::Marks;

int CentreY(const QWidget* widget, const QWidget& window) {
  return widget->mapTo(&window, widget->rect().center()).y();
}

template <class Widget>
void SortTopDown(std::vector<Widget*>& widgets, const QWidget& window) {
  std::sort(widgets.begin(), widgets.end(), [&window](const Widget* a, const Widget* b) {
    return CentreY(a, window) < CentreY(b, window);
  });
}

QStringList Names(const std::vector<std::u32string>& names) {
  QStringList list;
  for (const std::u32string& name : names) list << QString::fromStdU32String(name);
  return list;
}

QStringList Entries(const QComboBox& list) {
  QStringList entries;
  for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
  return entries;
}

// What the converter converts: the value, the selected units and the target list's entries.
struct ConverterInputs {
  QString value;
  int source = -1;
  int target = -1;
  QStringList targets;

  bool operator==(const ConverterInputs& other) const {
    return value == other.value && source == other.source && target == other.target &&
           targets == other.targets;
  }
};

// The solver: exactly one target box is ticked and the field beside it is the disabled one.
// Picking a target computes nothing: every field keeps its text, and the new target keeps the
// text it had as an input until an input or the speed mode changes; from then on it shows what
// the solver gives for the other two fields.
// The converter: the target list holds the units of the source unit's kind, and the result is
// what the converter gives for the value and units shown. A change of the value or the units
// converts; when the value is no number the result keeps its last text.
class TallimoChecks : public monkey::WindowChecks {
 public:
  TallimoChecks(QWidget& window, Marks marks) : marks_(marks) {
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
    // The converter's value field is the one input on no target row.
    for (QLineEdit* field : fields) {
      const bool onRow = std::any_of(rows_.begin(), rows_.end(),
                                     [field](const Row& row) { return row.field == field; });
      if (field != result_ && !onRow) value_ = field;
    }
    for (QRadioButton* mode : window.findChildren<QRadioButton*>()) modes_.push_back(mode);
    SortTopDown(modes_, window);
    // The source list above, the target list below.
    for (QComboBox* list : window.findChildren<QComboBox*>()) units_.push_back(list);
    SortTopDown(units_, window);
  }

  void before() override {
    textsBefore_ = texts();
    targetBefore_ = target();
    paceBefore_ = pace();
    if (complete()) {
      converterBefore_ = converterInputs();
      resultBefore_ = result_->text();
    }
  }

  QString after() override {
    if (!complete()) {
      return QStringLiteral(
          "the window does not have three target rows, two modes, a value, two unit lists and a "
          "result");
    }
    QString broken = solverProblem();
    if (broken.isEmpty()) broken = unitsProblem();
    if (broken.isEmpty()) broken = resultProblem();
    return broken;
  }

  std::vector<monkey::TypedField> typedFields() const override {
    if (!complete()) return {};
    const QChar speedMark = pace() ? marks_.time : marks_.decimal;
    return {{rows_[0].field, monkey::NumberKeys(marks_.decimal)},
            {rows_[1].field, monkey::NumberKeys(speedMark)},
            {rows_[2].field, monkey::TimeMaskKeys(marks_.time)},
            {value_, monkey::NumberKeys(marks_.decimal, QStringLiteral("-"))},
            {result_, monkey::NumberKeys(marks_.decimal)}};
  }

  bool holdsUserText(const QLineEdit& field) const override {
    const int now = target();
    return !targetComputed_ && now >= 0 && rows_[now].field == &field;
  }

 private:
  struct Row {
    QCheckBox* box;
    QLineEdit* field;
  };

  bool complete() const {
    const bool rowsComplete =
        rows_.size() == 3 && std::all_of(rows_.begin(), rows_.end(),
                                         [](const Row& row) { return row.field != nullptr; });
    return rowsComplete && modes_.size() == 2 && result_ != nullptr && value_ != nullptr &&
           units_.size() == 2;
  }

  QString solverProblem() {
    int ticked = 0;
    for (const Row& row : rows_) {
      if (row.box->isChecked()) ++ticked;
      if (row.field->isEnabled() == row.box->isChecked()) {
        return QStringLiteral("the field beside a %1 target box is %2")
            .arg(row.box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear"),
                 row.field->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
      }
    }
    if (ticked != 1) return QStringLiteral("%1 target boxes are ticked").arg(ticked);

    const int now = target();
    const QStringList textsNow = texts();
    const QString name = QStringList{QStringLiteral("distance"), QStringLiteral("speed"),
                                     QStringLiteral("time")}[now];
    const QString mode = pace() ? QStringLiteral("pace") : QStringLiteral("km/h");
    if (now != targetBefore_) {
      targetComputed_ = false;
      if (textsNow == textsBefore_ && pace() == paceBefore_) return QString();
      return QStringLiteral("picking the %1 target changed the fields from %2 to %3")
          .arg(name, monkey::Quoted(textsBefore_.join(QStringLiteral(" | "))),
               monkey::Quoted(textsNow.join(QStringLiteral(" | "))));
    }
    bool inputChanged = pace() != paceBefore_;
    for (int i = 0; i < 3; ++i) {
      if (i != now && textsNow[i] != textsBefore_[i]) inputChanged = true;
    }
    const QString shown = textsNow[now];
    const QString solved = solvedText();
    if (!inputChanged) {
      if (shown == textsBefore_[now]) return QString();
      // An edit that leaves an input's text as it was still solves.
      if (shows(now, solved, shown)) {
        targetComputed_ = true;
        return QString();
      }
      return QStringLiteral("the %1 target changed from %2 to %3 with no input changed")
          .arg(name, monkey::Quoted(textsBefore_[now]), monkey::Quoted(shown));
    }
    targetComputed_ = true;
    if (!fitsTarget(now, shown)) {
      return QStringLiteral("after an input changed, the %1 target shows %2 in %3 mode")
          .arg(name, monkey::Quoted(shown), mode);
    }
    if (shows(now, solved, shown)) return QString();
    return QStringLiteral("the %1 target shows %2 where the solver gives %3 (%4 mode)")
        .arg(name, monkey::Quoted(shown), monkey::Quoted(solved), mode);
  }

  // The target list holds the units of the source unit's kind; before the source unit is first
  // picked, the first four lengths.
  QString unitsProblem() const {
    const ConverterInputs now = converterInputs();
    const std::optional<std::vector<std::u32string>> kind = calculator::TargetUnitsFor(now.source);
    const QStringList ofKind = kind ? Names(*kind) : QStringList();
    const QStringList startup = Names(calculator::StartupTargetUnitNames());
    const bool fits =
        !ofKind.isEmpty() && (now.targets == ofKind ||
                              (now.targets == startup && ofKind.mid(0, startup.size()) == startup));
    if (fits && now.target >= 0 && now.target < now.targets.size()) return QString();
    return QStringLiteral("the source unit %1 goes with the target list %2, %3 selected")
        .arg(monkey::Quoted(units_[0]->currentText()),
             monkey::Quoted(now.targets.join(QStringLiteral(", "))),
             monkey::Quoted(units_[1]->currentText()));
  }

  QString resultProblem() const {
    const ConverterInputs now = converterInputs();
    const std::optional<std::u32string> converted =
        calculator::ConvertUnits(now.source, now.target, now.value.toStdU32String(),
                                 shell::Application::instance()->textSettings());
    const QString expected = converted ? QString::fromStdU32String(*converted) : QString();
    const QString shown = result_->text();
    const QString what =
        QStringLiteral("%1 %2 to %3")
            .arg(monkey::Quoted(now.value), units_[0]->currentText(), units_[1]->currentText());
    if (!(now == converterBefore_)) {
      // The value or a unit changed: the converter ran.
      if (converted && shown != expected) {
        return QStringLiteral("the result shows %1 for %2, where the converter gives %3")
            .arg(monkey::Quoted(shown), what, monkey::Quoted(expected));
      }
      if (!converted && shown != resultBefore_) {
        return QStringLiteral("the result changed from %1 to %2 for %3, which converts to nothing")
            .arg(monkey::Quoted(resultBefore_), monkey::Quoted(shown), what);
      }
      return QString();
    }
    // Nothing changed; an edit or a pick that leaves everything as it was still converts.
    if (shown == resultBefore_ || (converted && shown == expected)) return QString();
    return QStringLiteral("the result changed from %1 to %2 with %3 unchanged")
        .arg(monkey::Quoted(resultBefore_), monkey::Quoted(shown), what);
  }

  ConverterInputs converterInputs() const {
    return {value_->text(), units_[0]->currentIndex(), units_[1]->currentIndex(),
            Entries(*units_[1])};
  }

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
        shell::Application::instance()->textSettings());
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

  Marks marks_;
  std::vector<Row> rows_;
  std::vector<QRadioButton*> modes_;
  std::vector<QComboBox*> units_;
  QLineEdit* value_ = nullptr;
  QLineEdit* result_ = nullptr;
  QStringList textsBefore_;
  int targetBefore_ = -1;
  bool paceBefore_ = false;
  // Whether the target field shows what the solver wrote: not at start and not right after a
  // pick, only once an input or the speed mode has changed since.
  bool targetComputed_ = false;
  ConverterInputs converterBefore_;
  QString resultBefore_;
};

}  // namespace

int main(int argc, char** argv) {
  monkey::ProgramUnderTest program;
  program.info = calculator::TallimoInfo();
  program.designedEnds = {monkey::EndKind::CtrlX, monkey::EndKind::ClickOnMenu,
                          monkey::EndKind::KeyInMenu};
  program.checks = [](QWidget& window, Marks marks) {
    return std::make_unique<TallimoChecks>(window, marks);
  };
  return monkey::MonkeyMain(argc, argv, program);
}
