// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleFactory>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "shared/controls/elided_field.h"
#include "shared/controls/elided_text.h"
#include "shared/controls/window_look.h"
#include "tests/controls/plain_field_image.h"

using controls::ElidedText;
using controls::FieldTextAsDrawn;
using controls::kElisionMark;

namespace {

const QString kMark = QString(QChar(kElisionMark));

// The room of a Gorvane or Tallimo field in the suite font at scale 1.
constexpr int kFieldRoom = 51;

// A shown, unfocused field of the windows' size with the suite font, and a second field that
// holds the focus.
struct FieldFixture {
  QWidget window;
  QLineEdit* field = new QLineEdit(&window);
  QLineEdit* other = new QLineEdit(&window);

  explicit FieldFixture(const QString& text, bool elide = true) {
    window.setFont(controls::SuiteFont());
    window.resize(200, 80);
    field->setGeometry(10, 10, 60, 21);
    other->setGeometry(10, 40, 60, 21);
    if (elide) controls::ElideWhenCut(field);
    field->setText(text);
    field->setCursorPosition(0);
  }

  bool show() {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    other->setFocus();
    return true;
  }
};

QString TooltipOf(QWidget* widget) {
  const QPoint at = widget->rect().center();
  QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class TestElidedText : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

  // What a text becomes in a room: whole when it fits; a number cut at its end, or before its
  // exponent, which stays in view; every result fits the room.
  void cutsWithAMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    // An empty head and tail: the text is drawn whole.
    QTest::newRow("fits") << "27,2" << kFieldRoom << ""
                          << "";
    QTest::newRow("long fraction, exponent kept") << "2,17647058823529E400" << kFieldRoom << "2,"
                                                  << "E400";
    QTest::newRow("negative exponent") << "-1,5E-4951" << kFieldRoom << ""
                                       << "E-4951";
    QTest::newRow("no room for the exponent: the start") << "-1,5E-4951" << 40 << "-1,5E"
                                                         << "";
    QTest::newRow("lower-case exponent with sign") << "123456789012e+12" << kFieldRoom << "1"
                                                   << "e+12";
    QTest::newRow("plain number cut at its end") << "109361328740,16" << kFieldRoom << "1093"
                                                 << "";
    QTest::newRow("time in a cell") << "2410832.20.00" << 60 << "2410832"
                                    << "";
    QTest::newRow("no room for the exponent: only the start") << "2,17647058823529E400" << 14 << ""
                                                              << "";
    QTest::newRow("letters after an E are no exponent") << "12345678901234E4x" << kFieldRoom << "1"
                                                        << "";
    QTest::newRow("an E alone is no exponent") << "12345678901234567E" << kFieldRoom << "1"
                                               << "";
  }
  void cutsWithAMark() {
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    const QFontMetrics metrics(controls::SuiteFont());
    const QString drawn = ElidedText(text, metrics, room);
    QVERIFY2(metrics.horizontalAdvance(drawn) <= room || drawn == kMark, qPrintable(drawn));
    if (head.isEmpty() && tail.isEmpty()) {
      QCOMPARE(drawn == text, metrics.horizontalAdvance(text) <= room);
      if (drawn == text) return;
    }
    QCOMPARE(drawn.count(kMark), 1);
    const QString kept = drawn.left(drawn.indexOf(kMark));
    QVERIFY2(kept.startsWith(head) && text.startsWith(kept), qPrintable(drawn));
    QVERIFY2(drawn.endsWith(kMark + tail), qPrintable(drawn));
    // The longest head: one more character would not fit.
    if (kept.size() < text.size() - tail.size()) {
      const QString longer = text.left(kept.size() + 1) + kMark + tail;
      QVERIFY2(metrics.horizontalAdvance(longer) > room, qPrintable(longer));
    }
  }

  // A cut never splits a character made of two UTF-16 units; a room too small for anything
  // leaves the mark alone.
  void cutsWholeCharacters() {
    const QFontMetrics metrics(controls::SuiteFont());
    const QString text = QString::fromUtf8("1😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀");
    for (int room = 0; room < 80; ++room) {
      const QString drawn = ElidedText(text, metrics, room);
      const int kept = drawn.indexOf(kMark);
      QVERIFY(kept >= 0);
      QVERIFY2(!drawn[kept - 1 >= 0 ? kept - 1 : 0].isHighSurrogate(), qPrintable(drawn));
    }
    QCOMPARE(ElidedText("123456", metrics, 0), kMark);
  }

  // A field draws a text that fits exactly as Qt does, and elides just where Qt would have to cut:
  // for texts one digit longer each time, through the width where they stop fitting.
  void fieldsCutJustWhereQtWould() {
    FieldFixture elided("");
    FieldFixture plain("", false);
    QVERIFY(elided.show());
    QVERIFY(plain.show());
    QString text;
    bool sawCut = false;
    for (int digits = 1; digits <= 14; ++digits) {
      text += QChar(u'0' + digits % 10);
      elided.field->setText(text);
      plain.field->setText(text);
      elided.field->setCursorPosition(0);
      plain.field->setCursorPosition(0);
      const std::optional<QString> drawn = FieldTextAsDrawn(*elided.field);
      QVERIFY(drawn.has_value());
      if (*drawn == text) {
        QVERIFY2(FieldImage(*elided.field) == FieldImage(*plain.field), qPrintable(text));
        QCOMPARE(FieldTextAsDrawn(*plain.field), std::optional<QString>(text));
      } else {
        sawCut = true;
        QVERIFY(drawn->contains(kMark));
        // Qt itself cannot show this text whole.
        QCOMPARE(FieldTextAsDrawn(*plain.field), std::nullopt);
        QVERIFY2(FieldImage(*elided.field) != FieldImage(*plain.field), qPrintable(text));
      }
    }
    QVERIFY(sawCut);
  }

  // A cut text is drawn as Qt draws a field holding the drawn text: the same panel, font,
  // margins and line, in the colours of the field's state, its own colours included.
  void cutTextLooksLikeQts_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("editable") << "editable";
    QTest::newRow("read-only") << "read-only";
    QTest::newRow("disabled, own text colour") << "disabled";
    QTest::newRow("read-only, own base colour") << "silver";
    QTest::newRow("aligned right") << "right";
    QTest::newRow("whole text selected") << "selected";
    QTest::newRow("part of the cut selected") << "part selected";
    QTest::newRow("selected from inside the cut") << "from inside";
    QTest::newRow("selected inside the cut only") << "inside only";
    QTest::newRow("exponent selected") << "exponent selected";
  }
  void cutTextLooksLikeQts() {
    QFETCH(QString, state);
    FieldFixture f("2,17647058823529E400");
    QVERIFY(f.show());
    QString expected = f.field->text();
    QPalette colours = f.field->palette();
    if (state == "read-only") f.field->setReadOnly(true);
    if (state == "disabled") {
      colours.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
      f.field->setPalette(colours);
      f.field->setEnabled(false);
    }
    if (state == "silver") {
      colours.setColor(QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
      f.field->setPalette(colours);
      f.field->setReadOnly(true);
    }
    if (state == "right") f.field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::optional<QString> drawn = FieldTextAsDrawn(*f.field);
    QVERIFY(drawn.has_value());
    QVERIFY2(drawn->contains(kMark) && drawn->endsWith("E400"), qPrintable(*drawn));
    QImage wanted = PlainFieldImage(*f.field, *drawn);
    if (state == "selected" || state == "part selected" || state == "from inside" ||
        state == "inside only" || state == "exponent selected") {
      // The mark is selected with any character it stands for: the field looks as one holding
      // the drawn text, with the drawn part of the selection selected.
      QLineEdit like;
      like.setFont(f.field->font());
      like.resize(f.field->size());
      like.setText(*drawn);
      const int mark = drawn->indexOf(kMark);
      const int tail = expected.size() - (drawn->size() - mark - 1);
      QVERIFY(tail - mark >= 3);  // room for a selection inside the cut
      const auto select = [&](int from, int to, int drawnFrom, int drawnTo) {
        f.field->setSelection(from, to - from);
        like.setSelection(drawnFrom, drawnTo - drawnFrom);
      };
      if (state == "selected") {
        f.field->selectAll();
        like.selectAll();
      }
      if (state == "part selected") select(mark - 1, mark + 2, mark - 1, mark + 1);
      if (state == "from inside") select(mark + 2, expected.size(), mark, drawn->size());
      if (state == "inside only") select(mark + 1, mark + 3, mark, mark + 1);
      if (state == "exponent selected") select(tail, expected.size(), mark + 1, drawn->size());
      wanted = like.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QCOMPARE(FieldImage(*f.field), wanted);
    QCOMPARE(f.field->text(), expected);
  }

  // The field being edited is Qt's: its real text, scrolled to the cursor. Leaving it draws the
  // cut text; a read-only field is drawn cut with the focus too.
  void editedFieldIsQts() {
    FieldFixture f("109361328740,16");
    QVERIFY(f.show());
    f.field->setFocus();
    QTRY_VERIFY(f.field->hasFocus());
    f.field->end(false);
    QCOMPARE(FieldTextAsDrawn(*f.field), std::nullopt);
    // Without the elision, the field draws the same pixels.
    const QImage edited = FieldImage(*f.field);
    delete f.field->findChild<controls::FieldElision*>();
    QCOMPARE(FieldImage(*f.field), edited);
    controls::ElideWhenCut(f.field);

    f.other->setFocus();
    QTRY_VERIFY(!f.field->hasFocus());
    const std::optional<QString> left = FieldTextAsDrawn(*f.field);
    QVERIFY(left.has_value());
    QVERIFY2(left->startsWith("1093") && left->endsWith(kMark), qPrintable(*left));
    f.field->setReadOnly(true);
    f.field->setFocus();
    QTRY_VERIFY(f.field->hasFocus());
    QCOMPARE(FieldTextAsDrawn(*f.field), left);
  }

  // Only what is drawn is cut: the text, its copy, its accessible value and the tooltip of a cut
  // field stay whole; a field drawn whole shows no tooltip.
  void wholeTextStaysTheFields() {
    const QString whole = "2,17647058823529E400";
    FieldFixture f(whole);
    QVERIFY(f.show());
    QCOMPARE(TooltipOf(f.other), QString());
    QCOMPARE(TooltipOf(f.field), whole);
    QCOMPARE(QAccessible::queryAccessibleInterface(f.field)->text(QAccessible::Value), whole);
    f.field->selectAll();
    f.field->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
  }

  // A spin box's own field is elided the same way.
  void spinBoxField() {
    FieldFixture f("");
    auto* box = new QSpinBox(&f.window);
    box->setGeometry(80, 10, 65, 22);
    box->setRange(0, 2000000000);
    controls::ElideWhenCut(box);
    box->setValue(1999999999);
    QVERIFY(f.show());
    auto* field = box->findChild<QLineEdit*>();
    QVERIFY(field != nullptr);
    const std::optional<QString> drawn = FieldTextAsDrawn(*field);
    QVERIFY(drawn.has_value());
    QVERIFY2(drawn->endsWith(kMark), qPrintable(*drawn));
  }
};

QTEST_MAIN(TestElidedText)
#include "tst_elided_text.moc"
