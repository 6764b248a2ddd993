// SPDX-License-Identifier: MIT
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "tests/support/program_windows.h"

namespace {

// What an X program's command prints, or nothing where it fails (the window is not there yet).
QString Output(const QString& command, const QStringList& arguments) {
  QProcess process;
  process.start(command, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The top-level window of that title, as "0x400006"; empty while there is none.
QString WindowNamed(const QString& title) {
  const QRegularExpression id(QStringLiteral(R"(Window id: (0x[0-9a-f]+))"));
  return id.match(Output(QStringLiteral("xwininfo"), {QStringLiteral("-name"), title})).captured(1);
}

// The window's _NET_WM_ICON (width, height, then width x height ARGB values, for each size) as
// images; none while it is not set.
QList<QImage> DesktopIcons(const QString& window) {
  const QString text =
      Output(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("-notype"),
                                       QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"),
                                       QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")});
  const qsizetype equals = text.indexOf(u'=');
  if (equals < 0) return {};
  QList<quint32> values;
  for (const QString& value : text.mid(equals + 1).split(u',')) {
    values << value.trimmed().toUInt();
  }
  QList<QImage> icons;
  for (qsizetype at = 0; at + 2 <= values.size();) {
    const int width = int(values[at]);
    const int height = int(values[at + 1]);
    at += 2;
    if (width <= 0 || height <= 0 || at + qsizetype(width) * height > values.size()) return {};
    QImage icon(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) icon.setPixel(x, y, values[at++]);
    }
    icons << icon;
  }
  return icons;
}

// Where two images of one size differ: how many pixels, and the first of them; empty where none.
QString Differences(const QImage& drawn, const QImage& expected) {
  int count = 0;
  QString first;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (drawn.pixel(x, y) == expected.pixel(x, y)) continue;
      if (count++ == 0) {
        first = QStringLiteral("%1,%2 is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(drawn.pixel(x, y), 8, 16, QChar(u'0'))
                    .arg(expected.pixel(x, y), 8, 16, QChar(u'0'));
      }
    }
  }
  if (count == 0) return QString();
  return QStringLiteral("%1 of %2 pixels differ at %3 px; %4")
      .arg(count)
      .arg(drawn.width() * drawn.height())
      .arg(drawn.width())
      .arg(first);
}

int HalfTransparentPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      count += alpha > 0 && alpha < 255;
    }
  }
  return count;
}

}  // namespace

// Each program carries its icon as pixels made when the suite is built; they must be what Qt
// would make of the program's SVG at each size it hands a desktop, so the built-in icon looks
// exactly as the SVG would.
class TestProgramIcons : public QObject {
  Q_OBJECT

 private slots:
  void iconIsItsSvgAsQtRendersIt_data() {
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("svg");
    QTest::newRow("Kronvala") << Program::Kronvala << QStringLiteral(KRONVALA_ICON);
    QTest::newRow("Tallimo") << Program::Tallimo << QStringLiteral(TALLIMO_ICON);
    QTest::newRow("Gorvane") << Program::Gorvane << QStringLiteral(GORVANE_ICON);
  }
  void iconIsItsSvgAsQtRendersIt() {
    QFETCH(Program, program);
    QFETCH(QString, svg);
    const QIcon rendered(svg);
    QVERIFY2(!rendered.pixmap(16, 16).isNull(), "Qt cannot render the SVG here");
    const shell::ProgramInfo info = InfoOf(program);
    QList<int> sizes;
    for (const shell::IconPicture& picture : info.icon) {
      sizes << picture.size;
      const QImage built(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                         picture.size * 4, QImage::Format_ARGB32_Premultiplied);
      const QImage expected = rendered.pixmap(QSize(picture.size, picture.size), 1.0)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QCOMPARE(built, expected);
    }
    QCOMPARE(sizes, (QList<int>{16, 32, 64, 128}));
  }

  // What the running program's window hands an X desktop: each size, its half-transparent edges
  // included, as the SVG renders (the property holds colours without premultiplied alpha).
  void windowHandsTheDesktopItsIcon_data() {
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("svg");
    QTest::newRow("Kronvala") << Program::Kronvala << QStringLiteral(KRONVALA_PROGRAM)
                              << QStringLiteral(KRONVALA_ICON);
    QTest::newRow("Tallimo") << Program::Tallimo << QStringLiteral(TALLIMO_PROGRAM)
                             << QStringLiteral(TALLIMO_ICON);
    QTest::newRow("Gorvane") << Program::Gorvane << QStringLiteral(GORVANE_PROGRAM)
                             << QStringLiteral(GORVANE_ICON);
  }
  void windowHandsTheDesktopItsIcon() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      QSKIP("needs a real X display");
    }
    QFETCH(Program, program);
    QFETCH(QString, path);
    QFETCH(QString, svg);
    const QString title = NewWindow(program)->windowTitle();
    QProcess running;
    running.start(path, QStringList());
    QVERIFY2(running.waitForStarted(), qPrintable(running.errorString()));
    const auto stop = qScopeGuard([&] {
      running.kill();
      running.waitForFinished();
    });
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = WindowNamed(title)).isEmpty(), 60000);
    QList<QImage> icons;
    QTRY_VERIFY_WITH_TIMEOUT(!(icons = DesktopIcons(window)).isEmpty(), 60000);
    const QIcon rendered(svg);
    QList<int> sizes;
    for (const QImage& icon : icons) {
      sizes << icon.width();
      const QImage expected =
          rendered.pixmap(icon.size(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
      QVERIFY2(HalfTransparentPixels(expected) > 0, "no half-transparent pixels to compare");
      QCOMPARE(icon.size(), expected.size());
      const QString differences = Differences(icon, expected);
      QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }
    QCOMPARE(sizes, (QList<int>{16, 32, 64, 128}));
  }
};

QTEST_MAIN(TestProgramIcons)
#include "tst_program_icons.moc"
