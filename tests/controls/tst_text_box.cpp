// SPDX-License-Identifier: MIT
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QtTest>
#include <array>
#include <memory>

#include "shared/controls/text_box.h"
#include "tests/support/foreign_input.h"

using controls::TextBox;
using foreign_input::Payload;

namespace {

enum class Route { CtrlV, ShiftInsert, ContextMenu };

// A shown, focused text box holding "ab" with the cursor at the end.
class Fixture {
 public:
  Fixture() {
    box.setPlainText("ab");
    box.moveCursor(QTextCursor::End);
    box.resize(200, 80);
    box.show();
    box.activateWindow();
    box.setFocus();
  }
  bool ready() { return QTest::qWaitForWindowActive(&box); }

  void paste(Route route) {
    switch (route) {
      case Route::CtrlV:
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        break;
      case Route::ShiftInsert:
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case Route::ContextMenu: {
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        auto* pasteEntry = menu->findChild<QAction*>("edit-paste");
        QVERIFY(pasteEntry);
        pasteEntry->trigger();
        break;
      }
    }
  }

  TextBox box;
};

}  // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Payload)

class TestTextBox : public QObject {
  Q_OBJECT

 private slots:
  // Run alone on a fresh X display (see CMakeLists.txt): nothing owns the clipboard or the
  // selection there, and Qt's own paste crashed on what the empty clipboard hands it.
  void emptyXClipboard() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X display");
    Fixture f;
    QVERIFY(f.ready());
    f.paste(Route::CtrlV);
    f.paste(Route::ShiftInsert);
    f.paste(Route::ContextMenu);
    QTest::mouseClick(f.box.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(f.box.toPlainText(), QString("ab"));
    // Typing still works afterwards.
    f.box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&f.box, "c");
    QCOMPARE(f.box.toPlainText(), QString("abc"));
  }

  void pastes_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<Payload>("payload");
    QTest::addColumn<QString>("expected");
    const std::pair<const char*, Route> routes[] = {{"Ctrl+V", Route::CtrlV},
                                                    {"Shift+Insert", Route::ShiftInsert},
                                                    {"context menu", Route::ContextMenu}};
    const std::tuple<const char*, Payload, const char*> payloads[] = {
        {"empty clipboard", Payload::Nothing, "ab"},
        {"data without formats", Payload::EmptyData, "ab"},
        {"image", Payload::Image, "ab"},
        {"file list", Payload::FileList, "abfile:///tmp/løb.png"},
        {"text", Payload::Text, "ab7,5"},
        {"text and image", Payload::TextAndImage, "ab7,5"}};
    for (const auto& [routeName, route] : routes)
      for (const auto& [payloadName, payload, expected] : payloads)
        QTest::addRow("%s, %s", routeName, payloadName) << route << payload << QString(expected);
  }
  void pastes() {
    QFETCH(Route, route);
    QFETCH(Payload, payload);
    QFETCH(QString, expected);
    Fixture f;
    QVERIFY(f.ready());
    foreign_input::SetClipboard(payload);
    f.paste(route);
    QCOMPARE(f.box.toPlainText(), expected);
  }

  // The paste entry of the context menu is offered only for what the box can take.
  void pasteEntryEnabledOnlyForText_data() {
    QTest::addColumn<Payload>("payload");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty clipboard") << Payload::Nothing << false;
    QTest::newRow("image") << Payload::Image << false;
    QTest::newRow("text") << Payload::Text << true;
  }
  void pasteEntryEnabledOnlyForText() {
    QFETCH(Payload, payload);
    QFETCH(bool, enabled);
    Fixture f;
    foreign_input::SetClipboard(payload);
    const std::unique_ptr<QMenu> menu(f.box.createStandardContextMenu());
    auto* pasteEntry = menu->findChild<QAction*>("edit-paste");
    QVERIFY(pasteEntry);
    QCOMPARE(pasteEntry->isEnabled(), enabled);
  }

  void drops_data() {
    QTest::addColumn<Payload>("payload");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no data") << Payload::Nothing << false << "ab";
    QTest::newRow("data without formats") << Payload::EmptyData << false << "ab";
    QTest::newRow("image") << Payload::Image << false << "ab";
    // A list of files comes as its addresses, as Qt's text of such data is.
    QTest::newRow("file list") << Payload::FileList << true << QString("abfile:///tmp/løb.png");
    QTest::newRow("text") << Payload::Text << true << "ab7,5";
    QTest::newRow("text and image") << Payload::TextAndImage << true << "ab7,5";
  }
  void drops() {
    QFETCH(Payload, payload);
    QFETCH(bool, taken);
    QFETCH(QString, expected);
    TextBox box;
    box.setPlainText("ab");
    box.resize(200, 80);
    const std::unique_ptr<QMimeData> data(foreign_input::MakePayload(payload));
    // The middle of the box lies after the end of the short text.
    QCOMPARE(foreign_input::DropOnto(&box, data.get()), taken);
    QCOMPARE(box.toPlainText(), expected);
  }

  // Lines given to a hidden box are its text from its showing on, the last given winning; a
  // shown box takes them at once. Shown again, the box keeps what it holds by then.
  void flowingLinesShownWhenTheBoxIs() {
    TextBox box;
    box.resize(200, 80);
    box.setFlowingLines(std::array<const char16_t*, 2>{u"first ", u"draft"});
    box.setFlowingLines(std::array<const char16_t*, 4>{u"one ", u"paragraph", u"", u"another"});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.toPlainText(), QString("one paragraph\n\nanother"));
    box.setFlowingLines(std::array<const char16_t*, 1>{u"shown"});
    QCOMPARE(box.toPlainText(), QString("shown"));
    box.hide();
    box.setFlowingLines(std::array<const char16_t*, 1>{u"again"});
    box.show();
    QCOMPARE(box.toPlainText(), QString("again"));
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, " typed");
    box.hide();
    box.show();
    QCOMPARE(box.toPlainText(), QString("again typed"));
  }

  void readOnlyBoxTakesNothing() {
    Fixture f;
    f.box.setReadOnly(true);
    foreign_input::SetClipboard(Payload::Text);
    f.paste(Route::CtrlV);
    f.paste(Route::ShiftInsert);
    // Qt blocks the keys and the drop for a read-only box by itself, but not a paste by call,
    // as a program or an accessibility tool makes it.
    f.box.paste();
    const std::unique_ptr<QMimeData> data(foreign_input::MakePayload(Payload::Text));
    QVERIFY(!foreign_input::DropOnto(&f.box, data.get()));
    QCOMPARE(f.box.toPlainText(), QString("ab"));
  }
};

QTEST_MAIN(TestTextBox)
#include "tst_text_box.moc"
