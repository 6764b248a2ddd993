// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <QRegularExpression>

#include "predictor/kronvala_info.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/controls/string_grid.h"
#include "tests/monkey/program_under_test.h"
#include "tests/monkey/random_content.h"

namespace {

using monkey::Marks;

// Puts one program through the random-event run and judges its window by the text its widgets
// show. main gives MonkeyMain the program's info, the event kinds designed to end it and a factory
// that builds a checker for a window. The checker looks up its controls once, at construction.
// before() then saves the distance box's text and focus, which after() compares with the new
// state, so the two belong around the same event. An empty string from after() means that no rule
// was found broken.
constexpr int kBodyRows = 64;

// The table's body is empty or 64 full rows in their patterns; the distance box, once left,
// holds no whole number outside its range.
class KronvalaChecks : public monkey::WindowChecks {
 public:
  // findChild gives null where the window has no such control: after() reports a missing grid or
  // distance box, while a missing time box only drops out of typedFields().
  KronvalaChecks(QWidget& window, Marks marks)
      : window_(window),
        marks_(marks),
        grid_(window.findChild<controls::StringGrid*>()),
        distance_(window.findChild<controls::IntegerSpinBox*>()),
        time_(window.findChild<controls::MaskedTimeEdit*>()) {}

  void before() override {
    if (distance_ == nullptr) return;
    distanceBefore_ = distance_->text();
    distanceFocusedBefore_ = distanceFocused();
  }

  QString after() override {
    if (grid_ == nullptr || distance_ == nullptr) return QStringLiteral("no grid or distance box");
    // Row 0 lies outside the body, so 65 rows are expected and the body is rows 1 to 64.
    if (grid_->rowCount() != kBodyRows + 1) return QStringLiteral("the grid lost rows");
    int full = 0;
    for (int row = 1; row <= kBodyRows; ++row) {
      const QString broken = rowProblem(row, &full);
      if (!broken.isEmpty()) return broken;
    }
    // A row neither blank nor fitting has already returned above, so 0 and 64 pass here and 63 is
    // reported.
    if (full != 0 && full != kBodyRows) {
      return QStringLiteral("the table has %1 full rows of %2").arg(full).arg(kBodyRows);
    }
    return distanceProblem();
  }

  // The distance box admits signs besides the digits and the decimal mark; the value decides.
  std::vector<monkey::TypedField> typedFields() const override {
    std::vector<monkey::TypedField> fields;
    if (distance_ != nullptr) {
      fields.push_back({distance_->findChild<QLineEdit*>(),
                        monkey::NumberKeys(marks_.decimal, QStringLiteral("+-"))});
    }
    if (time_ != nullptr) fields.push_back({time_, monkey::TimeMaskKeys(marks_.time)});
    return fields;
  }

 private:
  // The focus may sit on a child of the box, such as its line edit, so descendants count too.
  // distance_ must not be null here.
  bool distanceFocused() const {
    const QWidget* focus = window_.focusWidget();
    return focus == distance_ || (focus != nullptr && distance_->isAncestorOf(focus));
  }

  QString rowProblem(int row, int* full) const {
    QStringList cells;
    int empty = 0;
    for (int col = 0; col < grid_->columnCount(); ++col) {
      cells << grid_->cell(col, row);
      if (cells.back().isEmpty()) ++empty;
    }
    if (empty == cells.size()) return QString();
    // The column count is tested before any cell is read by index, so a row of fewer than five
    // cells stops there.
    const bool fits =
        empty == 0 && cells.size() == 5 && monkey::IsWholeNumber(cells[0]) &&
        monkey::IsTimeText(cells[1], marks_.time) && monkey::IsTimeText(cells[2], marks_.time) &&
        monkey::IsPatternNumber(cells[3], marks_.decimal, 1) &&
        monkey::IsPatternNumber(cells[4], marks_.decimal, 1) &&
        !cells[3].startsWith(QLatin1Char('-')) && !cells[4].startsWith(QLatin1Char('-'));
    if (!fits)
      return QStringLiteral("table row %1 holds %2")
          .arg(row)
          .arg(cells.join(QStringLiteral(" | ")));
    ++*full;
    return QString();
  }

  // A text dropped into the box while it has no focus is corrected only when it is next left.
  QString distanceProblem() {
    const bool focused = distanceFocused();
    if (focused) {
      changedUnfocused_ = false;
    } else if (!distanceFocusedBefore_ && distance_->text() != distanceBefore_) {
      // The flag outlasts this event: if a drop turns 5 into 500 without focus, the value goes
      // unjudged until a check has seen the box focused and a later one finds it left.
      changedUnfocused_ = true;
    }
    if (focused || changedUnfocused_) return QString();
    // Nine digits at most always fit a long long; blank text, a lone sign or a decimal is not
    // judged.
    static const QRegularExpression kWhole(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString text = distance_->text();
    if (!kWhole.match(text).hasMatch()) return QString();
    const long long value = text.toLongLong();
    if (value >= distance_->minimum() && value <= distance_->maximum()) return QString();
    return QStringLiteral("the distance box, left, holds %1").arg(monkey::Quoted(text));
  }

  QWidget& window_;
  Marks marks_;
  // The window's widget tree owns these controls, so the checker must not be used after the window
  // is gone.
  controls::StringGrid* grid_;
  controls::IntegerSpinBox* distance_;
  controls::MaskedTimeEdit* time_;
  QString distanceBefore_;
  bool distanceFocusedBefore_ = false;
  bool changedUnfocused_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  monkey::ProgramUnderTest program;
  program.info = predictor::KronvalaInfo();
  program.designedEnds = {monkey::EndKind::Enter, monkey::EndKind::SpaceOnButton,
                          monkey::EndKind::ClickOnButton};
  program.checks = [](QWidget& window, Marks marks) {
    return std::make_unique<KronvalaChecks>(window, marks);
  };
  return monkey::MonkeyMain(argc, argv, program);
}
