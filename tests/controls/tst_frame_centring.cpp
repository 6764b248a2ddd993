// SPDX-License-Identifier: MIT
// Centring with the frame a real window manager draws, measured as the desktop sees it: the
// frame's size from the window's _NET_FRAME_EXTENTS, the client's position from the X server.
#include <QDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "shared/controls/window_look.h"

using controls::ApplyWindowLook;

namespace {

// Long enough for a window manager on a loaded machine under the sanitizers.
constexpr int kPatience = 20000;

QString XTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  if (!tool.waitForFinished() || tool.exitCode() != 0) return {};
  return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// What the X server and the window manager tell of a window.
struct XPlacement {
  bool framed = false;  // the window manager has told the frame's size
  QMargins frame;
  QRect client;  // on the screen

  QPoint outerTopLeft() const { return client.topLeft() - QPoint(frame.left(), frame.top()); }
  QSize outerSize() const { return client.size().grownBy(frame); }
};

XPlacement Measure(const QWidget& window) {
  const QString id = QString::number(window.winId());
  XPlacement placement;
  const auto extents =
      QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
          .match(XTool(QStringLiteral("xprop"), {"-id", id, "_NET_FRAME_EXTENTS"}));
  if (extents.hasMatch()) {
    placement.framed = true;
    // Left, right, top, bottom.
    placement.frame = QMargins(extents.captured(1).toInt(), extents.captured(3).toInt(),
                               extents.captured(2).toInt(), extents.captured(4).toInt());
  }
  const QString info = XTool(QStringLiteral("xwininfo"), {"-id", id});
  const auto field = [&info](const char* name) {
    return QRegularExpression(QStringLiteral("%1: +(-?\\d+)").arg(QLatin1String(name)))
        .match(info)
        .captured(1)
        .toInt();
  };
  placement.client = QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                           field("Width"), field("Height"));
  return placement;
}

// How far the outer window lies from where the centring formula puts it.
QPoint OffCentre(const QWidget& window, const XPlacement& placement) {
  return placement.outerTopLeft() -
         controls::CentredTopLeft(window.screen()->geometry(), placement.outerSize());
}

bool CentredWithItsFrame(const QWidget& window) {
  const XPlacement placement = Measure(window);
  const QPoint off = OffCentre(window, placement);
  return placement.framed && !placement.frame.isNull() && std::abs(off.x()) <= 1 &&
         std::abs(off.y()) <= 1;
}

// Once Qt has been told the frame the window manager announced, the window's own reaction to it
// has been asked for. The window manager handles its requests in order: once it has framed a
// window mapped after that, it has carried them out.
bool SettledWithItsFrame(const QWidget& window) {
  if (!QTest::qWaitFor([&window] { return Measure(window).framed; }, kPatience)) return false;
  const auto qtKnowsTheFrame = [&window] {
    return window.windowHandle()->frameMargins() == Measure(window).frame;
  };
  if (!QTest::qWaitFor(qtKnowsTheFrame, kPatience)) return false;
  QCoreApplication::sendPostedEvents();
  QWidget later;
  later.resize(50, 40);
  later.show();
  return QTest::qWaitFor([&later] { return Measure(later).framed; }, kPatience);
}

QString Described(const QWidget& window) {
  const XPlacement placement = Measure(window);
  const QPoint off = OffCentre(window, placement);
  return QStringLiteral("frame %1,%2,%3,%4; client at %5,%6; off centre by %7,%8")
      .arg(placement.frame.left())
      .arg(placement.frame.top())
      .arg(placement.frame.right())
      .arg(placement.frame.bottom())
      .arg(placement.client.x())
      .arg(placement.client.y())
      .arg(off.x())
      .arg(off.y());
}

enum class Kind { Window, ModalDialog };

}  // namespace

Q_DECLARE_METATYPE(Kind)

class TestFrameCentring : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      QSKIP("needs an X display with a window manager");
    }
  }

  void outerWindowCentredOnceTheFrameIsKnown_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("window") << Kind::Window;
    QTest::newRow("modal dialog over its window") << Kind::ModalDialog;
  }
  void outerWindowCentredOnceTheFrameIsKnown() {
    QFETCH(Kind, kind);
    QWidget owner;
    std::unique_ptr<QWidget> window;
    if (kind == Kind::ModalDialog) {
      owner.resize(500, 400);
      owner.show();
      QVERIFY(QTest::qWaitForWindowExposed(&owner));
      auto* dialog = new QDialog(&owner);
      dialog->setModal(true);
      window.reset(dialog);
    } else {
      window = std::make_unique<QWidget>();
    }
    ApplyWindowLook(window.get());
    window->resize(337, 173);
    window->show();
    QTRY_VERIFY2_WITH_TIMEOUT(CentredWithItsFrame(*window), qPrintable(Described(*window)),
                              kPatience);
  }

  // A window put elsewhere by the time the window manager tells its frame stays there.
  void windowMovedBeforeItsFrameIsKnownStaysPut() {
    QWidget window;
    ApplyWindowLook(&window);
    window.resize(337, 173);
    window.show();
    const QPoint movedTo(40, 30);
    window.move(movedTo);
    QVERIFY(SettledWithItsFrame(window));
    QCOMPARE(Measure(window).client.topLeft(), movedTo);
  }

  void dialogShownAgainKeepsItsPlace_data() {
    QTest::addColumn<QPoint>("moveBy");
    QTest::newRow("where it opened") << QPoint(0, 0);
    QTest::newRow("where it was moved to") << QPoint(-61, 47);
  }
  void dialogShownAgainKeepsItsPlace() {
    QFETCH(QPoint, moveBy);
    QWidget owner;
    owner.resize(500, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QDialog dialog(&owner);
    dialog.setModal(true);
    ApplyWindowLook(&dialog);
    dialog.resize(337, 173);
    dialog.show();
    QTRY_VERIFY2_WITH_TIMEOUT(CentredWithItsFrame(dialog), qPrintable(Described(dialog)),
                              kPatience);
    const QPoint place = Measure(dialog).client.topLeft() + moveBy;
    dialog.move(dialog.pos() + moveBy);
    QTRY_COMPARE_WITH_TIMEOUT(Measure(dialog).client.topLeft(), place, kPatience);
    dialog.hide();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kPatience));
    QVERIFY(SettledWithItsFrame(dialog));
    QCOMPARE(Measure(dialog).client.topLeft(), place);
  }
};

QTEST_MAIN(TestFrameCentring)
#include "tst_frame_centring.moc"
