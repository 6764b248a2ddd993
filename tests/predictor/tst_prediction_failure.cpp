// SPDX-License-Identifier: MIT
// The predictor window when its table cannot be computed. No input a person can type makes the
// model fail, so this test links a stand-in model in place of the real one: its pace factor is
// the distance, and a factor above 500000 makes the rows raise an overflow. The window must
// then take its failure path (the table emptied, nothing shown), and no error may reach the
// application object, whose last safety net would open an error box.
#include <QtTest>
#include <optional>
#include <stdexcept>

#include "predictor/pace_model.h"
#include "predictor/predictor_window.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/string_grid.h"
#include "shared/shell/application.h"
#include "shared/text/text_errors.h"
#include "shared/text/text_settings.h"
#include "tests/support/message_box_closer.h"
#include "tests/support/named_part.h"

namespace predictor {

std::optional<double> ComputePaceFactor(std::u32string_view, std::int32_t distance,
                                        const text::TextSettings&) {
  if (distance == 0) return std::nullopt;
  return distance;
}

std::vector<PredictionRow> PredictionRows(double paceFactor, const text::TextSettings&) {
  if (paceFactor > 500000) throw text::ArithmeticError(text::ArithmeticError::Kind::Overflow);
  return std::vector<PredictionRow>(kPredictionRowCount,
                                    PredictionRow{U"1", U"2", U"3", U"4", U"5"});
}

}  // namespace predictor

class TestPredictionFailure : public QObject {
  Q_OBJECT

 private slots:
  void rowsThatRaiseEmptyTheTable() {
    predictor::PredictorWindow form({U'.', U':', U"am", U"pm"});
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* distance = NamedPart<controls::IntegerSpinBox>(form, "recordDistance");
    auto* calculate = NamedPart<controls::PictureButton>(form, "calculateButton");
    auto* table = NamedPart<controls::StringGrid>(form, "predictionTable");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCOMPARE(table->cell(4, 64), QString("5"));

    distance->setValue(1000000);
    MessageBoxCloser closer;
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY2(!closer.seen,
             qPrintable("an error box came up: " + (closer.seen ? closer.seen->text : QString())));
    for (int row = 1; row <= predictor::kPredictionRowCount; ++row) {
      for (int col = 0; col < predictor::kPredictionColumnCount; ++col) {
        QVERIFY2(table->cell(col, row).isEmpty(), qPrintable(QString("row %1").arg(row)));
      }
    }
    QCOMPARE(table->cell(0, 0), QString("Dist. (m)"));
  }
};

int main(int argc, char** argv) {
  shell::Application application(argc, argv, QString::fromUtf8("Løbetider"));
  TestPredictionFailure test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_prediction_failure.moc"
