// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <vector>

#include "fatpercent/gorvane_info.h"
#include "tests/monkey/program_under_test.h"
#include "tests/monkey/random_content.h"

namespace {

using monkey::Marks;

// The result field shows nothing until an input first changes; from then on "..." or the
// percentage with one decimal.
class GorvaneChecks : public monkey::WindowChecks {
 public:
  // Sorts the window's line edits once into the read-only result and the editable inputs, then
  // judges the result text after events. before() must run ahead of after(), which compares the
  // inputs with that snapshot; a difference sets a flag that is not cleared again, and from then
  // on an empty result is a break. main supplies a factory, so a recreated window gets a new
  // instance with the flag down.
  GorvaneChecks(QWidget& window, Marks marks) : marks_(marks) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
      if (field->isReadOnly()) {
        result_ = field;
      } else {
        inputs_.push_back(field);
      }
    }
  }

  void before() override { inputsBefore_ = inputTexts(); }

  std::vector<monkey::TypedField> typedFields() const override {
    std::vector<monkey::TypedField> fields;
    for (QLineEdit* field : inputs_) fields.push_back({field, monkey::NumberKeys(marks_.decimal)});
    return fields;
  }

  QString after() override {
    // Tested before the result is read, so a window with another set of fields is reported and no
    // null pointer is followed.
    if (result_ == nullptr || inputs_.size() != 2)
      return QStringLiteral("no result field and two inputs");
    if (inputTexts() != inputsBefore_) computed_ = true;
    const QString shown = result_->text();
    if (shown == QLatin1String("...") || monkey::IsPatternNumber(shown, marks_.decimal, 1)) {
      return QString();
    }
    if (shown.isEmpty() && !computed_) return QString();
    return QStringLiteral("the result shows ") + monkey::Quoted(shown);
  }

 private:
  QStringList inputTexts() const {
    QStringList texts;
    for (const QLineEdit* field : inputs_) texts << field->text();
    return texts;
  }

  Marks marks_;
  QLineEdit* result_ = nullptr;
  std::vector<QLineEdit*> inputs_;
  QStringList inputsBefore_;
  bool computed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  monkey::ProgramUnderTest program;
  program.info = fatpercent::GorvaneInfo();
  // A window that closes by another route, such as Ctrl+X or the menu, fails the run.
  program.designedEnds = {monkey::EndKind::Enter, monkey::EndKind::SpaceOnButton,
                          monkey::EndKind::ClickOnButton};
  program.checks = [](QWidget& window, Marks marks) {
    return std::make_unique<GorvaneChecks>(window, marks);
  };
  return monkey::MonkeyMain(argc, argv, program);
}
