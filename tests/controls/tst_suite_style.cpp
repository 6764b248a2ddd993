// SPDX-License-Identifier: MIT
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include "shared/controls/suite_style.h"
#include "tests/support/image_plugins.h"

namespace {

QImage Picture(const QIcon& icon, QSize size, qreal scale, QIcon::Mode mode) {
  return icon.pixmap(size, scale, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A menu bar too narrow for its commands, so that it shows its overflow button. Without a
// style, the bar is the application style's; with one, the bar and its overflow button take that
// style's look and picture.
QImage OverflowingMenuBar(QStyle* style = nullptr) {
  QMenuBar bar;
  if (style != nullptr) {
    bar.setStyle(style);
    auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    if (overflow == nullptr) return {};
    overflow->setStyle(style);
    overflow->setIcon(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
  }
  for (const char* command : {"Afslut", "Om Zelmora...", "Vejledning", "Beregn"}) {
    bar.addAction(QString::fromLatin1(command));
  }
  bar.resize(60, bar.sizeHint().height());
  bar.show();
  if (!QTest::qWaitForWindowExposed(&bar)) return {};
  return bar.grab().toImage();
}

}  // namespace

class TestSuiteStyle : public QObject {
  Q_OBJECT

 private slots:
  // Nothing has read a picture yet when this runs, whatever order the tests run in.
  void initTestCase() {
    QApplication::setStyle(new controls::SuiteStyle);
    QVERIFY(!ImagePluginLoaded());
    QMenuBar bar;
    bar.addAction(QStringLiteral("Om programmet..."));
    bar.resize(bar.sizeHint());
    menuBarLoadedAPlugin_ = ImagePluginLoaded();
  }

  // A menu bar made and laid out, its overflow button included, reads no picture file, so Qt
  // loads no image plugin for it.
  void aMenuBarLoadsNoImagePlugin() {
    if (!ImagePluginLoadsAreSeen()) QSKIP("no image plugin load can be seen here");
    QVERIFY(!menuBarLoadedAPlugin_);
  }

  void overflowPictureIsTheStyles_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("16 at scale 1") << QSize(16, 16) << 1.0 << QIcon::Normal;
    QTest::newRow("16 at scale 2") << QSize(16, 16) << 2.0 << QIcon::Normal;
    QTest::newRow("16 at scale 1.5") << QSize(16, 16) << 1.5 << QIcon::Normal;
    QTest::newRow("32 at scale 1") << QSize(32, 32) << 1.0 << QIcon::Normal;
    QTest::newRow("disabled at scale 1") << QSize(16, 16) << 1.0 << QIcon::Disabled;
    QTest::newRow("disabled at scale 2") << QSize(16, 16) << 2.0 << QIcon::Disabled;
    QTest::newRow("active at scale 2") << QSize(16, 16) << 2.0 << QIcon::Active;
  }
  // The picture, once asked for, is the platform style's own at every size, scale and mode.
  void overflowPictureIsTheStyles() {
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    QFETCH(QIcon::Mode, mode);
    const QStyle::StandardPixmap which = QStyle::SP_ToolBarHorizontalExtensionButton;
    const QIcon deferred = QApplication::style()->standardIcon(which);
    const QIcon own = controls::SuiteStyle().baseStyle()->standardIcon(which);
    QVERIFY(!deferred.isNull());
    QCOMPARE(deferred.actualSize(size, mode), own.actualSize(size, mode));
    QCOMPARE(deferred.availableSizes(mode), own.availableSizes(mode));
    const QImage expected = Picture(own, size, scale, mode);
    QVERIFY(!expected.isNull());
    QCOMPARE(Picture(deferred, size, scale, mode), expected);
  }

  // The overflow button is drawn as the platform style draws it.
  void overflowButtonLooksAsBefore() {
    const std::unique_ptr<QStyle> plain(
        QStyleFactory::create(controls::SuiteStyle().baseStyle()->name()));
    const QImage expected = OverflowingMenuBar(plain.get());
    QVERIFY(!expected.isNull());
    QCOMPARE(OverflowingMenuBar(), expected);
  }

 private:
  bool menuBarLoadedAPlugin_ = true;
};

QTEST_MAIN(TestSuiteStyle)
#include "tst_suite_style.moc"
