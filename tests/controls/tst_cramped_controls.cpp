// SPDX-License-Identifier: MIT
// The suite style over a platform style that wants every control 10 pixels taller than Fusion
// does, as Breeze does: a control given less room than that is drawn by Fusion, one given enough
// by the platform's style, whether its size is set before or after it is first shown.
#include <QComboBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "shared/controls/suite_style.h"

namespace {

constexpr int kExtraHeight = 10;

class RoomyStyle : public QProxyStyle {
 public:
  RoomyStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    return QProxyStyle::sizeFromContents(type, option, size, widget) + QSize(0, kExtraHeight);
  }
};

enum class Kind { Field, SpinBox, List, Button, Choice };

std::unique_ptr<QWidget> Make(Kind kind, QWidget* parent) {
  switch (kind) {
    case Kind::Field:
      return std::make_unique<QLineEdit>(QStringLiteral("0"), parent);
    case Kind::SpinBox:
      return std::make_unique<QSpinBox>(parent);
    case Kind::List: {
      auto list = std::make_unique<QComboBox>(parent);
      list->addItems({QStringLiteral("celsius"), QStringLiteral("fahrenheit")});
      return list;
    }
    case Kind::Button:
      return std::make_unique<QPushButton>(QStringLiteral("Beregn"), parent);
    case Kind::Choice:
      return std::make_unique<QRadioButton>(QStringLiteral("Km/t"), parent);
  }
  return nullptr;
}

QString StyleName(const QWidget& control) {
  return control.style()->name().toLower();
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class CrampedControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    auto* suite = new controls::SuiteStyle;
    suite->setBaseStyle(new RoomyStyle);
    QApplication::setStyle(suite);
  }

  void drawnByFusionWhereThePlatformStyleWantsMore_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("spareHeight");  // against what the platform's style asks
    QTest::addColumn<int>("spareWidth");
    QTest::addColumn<bool>("sizedAfterShowing");
    QTest::addColumn<bool>("fusion");
    QTest::newRow("low field") << Kind::Field << -5 << 0 << false << true;
    QTest::newRow("low field, sized when shown") << Kind::Field << -5 << 0 << true << true;
    QTest::newRow("field high enough, narrow") << Kind::Field << 0 << -40 << false << false;
    QTest::newRow("low spin box") << Kind::SpinBox << -4 << 0 << false << true;
    QTest::newRow("low list") << Kind::List << -11 << 0 << false << true;
    QTest::newRow("narrow list") << Kind::List << 0 << -8 << false << true;
    QTest::newRow("list with room") << Kind::List << 0 << 0 << false << false;
    QTest::newRow("low button") << Kind::Button << -5 << 0 << false << true;
    QTest::newRow("button with room, sized when shown") << Kind::Button << 2 << 2 << true << false;
    QTest::newRow("narrow choice") << Kind::Choice << 0 << -1 << false << true;
  }
  void drawnByFusionWhereThePlatformStyleWantsMore() {
    QFETCH(Kind, kind);
    QFETCH(int, spareHeight);
    QFETCH(int, spareWidth);
    QFETCH(bool, sizedAfterShowing);
    QFETCH(bool, fusion);
    QWidget window;
    window.resize(400, 200);
    // What the platform's style asks for, from a control that has room for it.
    const std::unique_ptr<QWidget> roomy = Make(kind, nullptr);
    roomy->resize(400, 100);
    const QSize size = roomy->sizeHint() + QSize(spareWidth, spareHeight);
    QVERIFY(StyleName(*roomy) != QLatin1String("fusion"));

    const std::unique_ptr<QWidget> control = Make(kind, &window);
    control->resize(sizedAfterShowing ? QSize(400, 100) : size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (sizedAfterShowing) control->resize(size);
    QCOMPARE(StyleName(*control) == QLatin1String("fusion"), fusion);
  }
};

QTEST_MAIN(CrampedControlsTest)
#include "tst_cramped_controls.moc"
