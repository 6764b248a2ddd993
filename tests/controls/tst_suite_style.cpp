// SPDX-License-Identifier: MIT
#include <QCommonStyle>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include "shared/controls/suite_style.h"

namespace {

// Whether an image-format plugin (gif, jpeg, svg, ...) has been loaded into this process.
bool ImagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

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

// A group box as it paints itself into an image at a scale; the style as above.
QImage GroupBoxPicture(const QString& title, bool checkable, qreal scale, QStyle* style = nullptr,
                       bool flat = false) {
  QGroupBox box(title);
  box.setCheckable(checkable);
  box.setFlat(flat);
  if (style != nullptr) box.setStyle(style);
  box.resize(113, 57);
  QImage picture(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::white);
  box.render(&picture);
  return picture;
}

}  // namespace

class TestSuiteStyle : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(new controls::SuiteStyle); }

  // First, before anything else here has read a picture: a menu bar made and laid out, its
  // overflow button included, reads no picture file, so Qt loads no image plugin for it.
  void aMenuBarLoadsNoImagePlugin() {
    QVERIFY(!ImagePluginLoaded());
    QMenuBar bar;
    bar.addAction(QStringLiteral("Om programmet..."));
    bar.resize(bar.sizeHint());
    QVERIFY(!ImagePluginLoaded());
  }

  // Nor does a group box's frame, painted.
  void aGroupBoxLoadsNoImagePlugin() {
    QVERIFY(!ImagePluginLoaded());
    QVERIFY(!GroupBoxPicture(QString(), false, 1.0).isNull());
    QVERIFY(!ImagePluginLoaded());
  }

  void groupBoxLooksAsBefore_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("flat");
    for (const qreal scale : {1.0, 1.5, 2.0}) {
      const QByteArray at = " at scale " + QByteArray::number(scale);
      QTest::newRow("no title" + at) << QString() << false << scale << false;
      QTest::newRow("titled" + at) << QStringLiteral("Fart") << false << scale << false;
      QTest::newRow("checkable, no title" + at) << QString() << true << scale << false;
      QTest::newRow("checkable, titled" + at) << QStringLiteral("Fart") << true << scale << false;
      QTest::newRow("flat, titled" + at) << QStringLiteral("Fart") << false << scale << true;
    }
  }
  // A group box, its frame included, is drawn as the platform style draws it.
  void groupBoxLooksAsBefore() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(qreal, scale);
    QFETCH(bool, flat);
    const std::unique_ptr<QStyle> plain(
        QStyleFactory::create(controls::SuiteStyle().baseStyle()->name()));
    const QImage expected = GroupBoxPicture(title, checkable, scale, plain.get(), flat);
    const std::unique_ptr<QStyle> frameless(new QCommonStyle);
    QVERIFY(expected != GroupBoxPicture(title, checkable, scale, frameless.get(), flat));
    QCOMPARE(GroupBoxPicture(title, checkable, scale, nullptr, flat), expected);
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
};

QTEST_MAIN(TestSuiteStyle)
#include "tst_suite_style.moc"
