// SPDX-License-Identifier: MIT
#include <QIcon>
#include <QImage>
#include <QtTest>

#include "tests/support/program_windows.h"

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
      const QImage built(reinterpret_cast<const uchar*>(picture.pixels), picture.size,
                         picture.size, picture.size * 4, QImage::Format_ARGB32_Premultiplied);
      const QImage expected =
          rendered.pixmap(QSize(picture.size, picture.size), 1.0).toImage().convertToFormat(
              QImage::Format_ARGB32_Premultiplied);
      QCOMPARE(built, expected);
    }
    QCOMPARE(sizes, (QList<int>{16, 32, 64, 128}));
  }
};

QTEST_MAIN(TestProgramIcons)
#include "tst_program_icons.moc"
