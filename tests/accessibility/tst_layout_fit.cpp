// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVersionNumber>
#include <QtTest>
#include <memory>

#include "shared/about/label_3d.h"
#include "shared/controls/bevel.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "tests/support/named_part.h"
#include "tests/support/program_windows.h"

// Nothing in the windows, the about dialog or the error box is clipped or overlaps, at the scale
// the test runs with: ctest runs it at 1 and again with QT_SCALE_FACTOR 1.5 and 2. Texts are
// measured in the widgets' own fonts, against the room the style gives them; controls that share
// a parent may not overlap, and a control either lies wholly inside a frame or wholly outside it.
// Pictures must have an image made for the screen's pixel ratio, so they are not scaled up.

namespace {

QString Describe(const QWidget* widget) {
  const QString name = widget->objectName();
  return QString::fromLatin1(widget->metaObject()->className()) +
         (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

QString Room(const QWidget* widget, int needed, int room) {
  return QStringLiteral("%1 needs %2 px, has %3").arg(Describe(widget)).arg(needed).arg(room);
}

bool IsFrame(const QWidget* widget) {
  return qobject_cast<const controls::Bevel*>(widget) != nullptr ||
         QString::fromLatin1(widget->metaObject()->className()) == QLatin1String("QFrame");
}

// Parents whose children are the window's own controls, not the inner parts of a Qt control.
bool HoldsControls(const QWidget* parent) {
  const QString kind = QString::fromLatin1(parent->metaObject()->className());
  return kind == QLatin1String("QWidget") || kind == QLatin1String("QFrame") ||
         qobject_cast<const QGroupBox*>(parent) != nullptr ||
         qobject_cast<const QDialog*>(parent) != nullptr;
}

QStringList ClippedLabels(const QWidget& window) {
  QStringList clipped;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect room = label->contentsRect();
    const int width = metrics.horizontalAdvance(label->text());
    if (width > room.width()) clipped << Room(label, width, room.width());
    if (metrics.height() > room.height()) clipped << Room(label, metrics.height(), room.height());
  }
  for (const about::Label3D* label : window.findChildren<about::Label3D*>()) {
    if (!label->isVisible()) continue;
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    if (width > label->width()) clipped << Room(label, width, label->width());
  }
  return clipped;
}

QStringList ClippedButtons(const QWidget& window) {
  QStringList clipped;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton*>(button) != nullptr) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<QCheckBox*>(button) != nullptr) contents = QStyle::SE_CheckBoxContents;
    if (contents == QStyle::SE_PushButtonContents && !qobject_cast<QPushButton*>(button)) continue;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    int width = button->fontMetrics().horizontalAdvance(button->text());
    // A push button's picture stands left of its caption, 4 px apart.
    if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull()) {
      width += button->iconSize().width() + 4;
    }
    if (width > room) clipped << Room(button, width, room);
  }
  return clipped;
}

QStringList ClippedLists(const QWidget& window) {
  QStringList clipped;
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    if (!list->isVisible()) continue;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const int room =
        list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
            .width();
    for (int item = 0; item < list->count(); ++item) {
      const int width = list->fontMetrics().horizontalAdvance(list->itemText(item));
      if (width > room) clipped << Room(list, width, room) + " for " + list->itemText(item);
    }
  }
  return clipped;
}

// A time field shows its whole time: the text, 2 px of Qt's margin on each side and the frame.
QStringList ClippedTimeFields(const QWidget& window) {
  QStringList clipped;
  for (controls::MaskedTimeEdit* field : window.findChildren<controls::MaskedTimeEdit*>()) {
    if (!field->isVisible()) continue;
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    const int room = field->width() - 2 * frame - 4;
    const int width = field->fontMetrics().horizontalAdvance(field->displayText());
    if (width > room) clipped << Room(field, width, room);
  }
  return clipped;
}

QStringList Overlaps(const QWidget& window) {
  QStringList overlaps;
  QList<QWidget*> parents = window.findChildren<QWidget*>();
  parents.prepend(const_cast<QWidget*>(&window));
  for (QWidget* parent : parents) {
    if (!parent->isVisible() || !HoldsControls(parent)) continue;
    QList<QWidget*> controls;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible() && !child->isWindow()) controls << child;
    }
    for (int i = 0; i < controls.size(); ++i) {
      for (int j = i + 1; j < controls.size(); ++j) {
        QWidget* a = controls[i];
        QWidget* b = controls[j];
        const QRect shared = a->geometry() & b->geometry();
        if (shared.isEmpty()) continue;
        // A frame may hold a control, but not cut through it.
        if (IsFrame(a) && a->geometry().contains(b->geometry())) continue;
        if (IsFrame(b) && b->geometry().contains(a->geometry())) continue;
        overlaps << Describe(a) + " and " + Describe(b);
      }
    }
  }
  return overlaps;
}

// Pictures must come with an image for the screen's pixel ratio, or Qt scales a small one up.
QStringList BlurredPictures(const QWidget& window) {
  QStringList blurred;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->icon().isNull()) continue;
    const qreal ratio = button->devicePixelRatioF();
    const QPixmap picture = button->icon().pixmap(button->iconSize(), ratio);
    const QSize needed = button->iconSize() * ratio;
    if (picture.width() < needed.width()) {
      blurred << QStringLiteral("%1: %2 px for %3")
                     .arg(Describe(button))
                     .arg(picture.width())
                     .arg(needed.width());
    }
  }
  return blurred;
}

void CheckFits(const QWidget& window) {
  const QStringList clipped = ClippedLabels(window) + ClippedButtons(window) +
                              ClippedLists(window) + ClippedTimeFields(window);
  QVERIFY2(clipped.isEmpty(), qPrintable("clipped: " + clipped.join("; ")));
  const QStringList overlaps = Overlaps(window);
  QVERIFY2(overlaps.isEmpty(), qPrintable("overlapping: " + overlaps.join("; ")));
  const QStringList blurred = BlurredPictures(window);
  QVERIFY2(blurred.isEmpty(), qPrintable("scaled-up pictures: " + blurred.join("; ")));
}

}  // namespace

class TestLayoutFit : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qInfo("device pixel ratio %g", qApp->devicePixelRatio()); }

  void windowsFit_data() {
    QTest::addColumn<Program>("program");
    QTest::newRow("Kronvala") << Program::Kronvala;
    QTest::newRow("Tallimo") << Program::Tallimo;
    QTest::newRow("Gorvane") << Program::Gorvane;
  }
  void windowsFit() {
    QFETCH(Program, program);
    const std::unique_ptr<QWidget> window = NewWindow(program);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CheckFits(*window);
  }

  // A caption's label has the size the label itself asks for: no more, no less.
  void labelsAreSizedToTheirCaptions_data() { windowsFit_data(); }
  void labelsAreSizedToTheirCaptions() {
    QFETCH(Program, program);
    const std::unique_ptr<QWidget> window = NewWindow(program);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QStringList missized;
    int captions = 0;
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->wordWrap() || label->text().isEmpty()) continue;
      ++captions;
      const QSize asked = label->sizeHint();
      if (label->size() != asked) {
        missized << QStringLiteral("\"%1\" is %2x%3, asks for %4x%5")
                        .arg(label->text())
                        .arg(label->width())
                        .arg(label->height())
                        .arg(asked.width())
                        .arg(asked.height());
      }
    }
    QVERIFY(captions >= 3);
    QVERIFY2(missized.isEmpty(), qPrintable(missized.join("; ")));
  }

  // The help page's and the advice's paragraphs flow at the box's width: no line but a
  // paragraph's last is shorter than half the width, so no word is left alone on a line.
  void textsFlowWithoutRaggedLines_data() {
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("Kronvala help") << Program::Kronvala << "helpText" << 2;
    QTest::newRow("Gorvane advice") << Program::Gorvane << "adviceText" << 1;
  }
  void textsFlowWithoutRaggedLines() {
    QFETCH(Program, program);
    QFETCH(QString, box);
    QFETCH(int, paragraphs);
    const std::unique_ptr<QWidget> window = NewWindow(program);
    if (auto* pages = window->findChild<QTabWidget*>()) pages->setCurrentIndex(1);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* text = NamedPart<QPlainTextEdit>(*window, qPrintable(box));
    QTRY_VERIFY(text->isVisible());
    const int width = text->viewport()->width() - 2 * int(text->document()->documentMargin());
    QList<QTextBlock> filled;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
      if (!block.text().isEmpty()) filled << block;
    }
    QCOMPARE(filled.size(), paragraphs);
    for (const QTextBlock& block : filled) {
      const QTextLayout* layout = block.layout();
      for (int i = 0; i + 1 < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QVERIFY2(line.naturalTextWidth() >= width / 2.0,
                 qPrintable(QStringLiteral("\"%1\": %2 of %3 px")
                                .arg(block.text().mid(line.textStart(), line.textLength()))
                                .arg(line.naturalTextWidth())
                                .arg(width)));
      }
    }
  }

  void aboutDialogFits_data() {
    QTest::addColumn<Program>("program");
    for (const Program program : {Program::Kronvala, Program::Tallimo, Program::Gorvane}) {
      QTest::newRow(qPrintable(InfoOf(program).aboutTitleWord)) << program;
    }
  }
  void aboutDialogFits() {
    QFETCH(Program, program);
    const std::unique_ptr<QWidget> window = NewWindow(program);
    shell::AttachAboutDialog(*window, InfoOf(program).aboutTitleWord);
    QDialog* about = shell::Application::instance()->aboutDialog();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    CheckFits(*about);
    about->hide();
  }

  // The error box of the time field's refusal, looked at while it is up.
  void errorBoxFits() {
    const std::unique_ptr<QWidget> window = NewWindow(Program::Kronvala);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* time = NamedPart<controls::MaskedTimeEdit>(*window, "recordTime");
    time->setFocus();
    QTest::keyClick(time, Qt::Key_End);
    QTest::keyClick(time, Qt::Key_Backspace);

    // Looked at from the box's own event loop, and checked once the box is closed.
    bool seen = false;
    QStringList faults;
    int iconWidth = 0;
    qreal iconNeeded = 0;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        if (box == nullptr || !box->isVisible() || seen) continue;
        seen = true;
        faults << ClippedLabels(*box) << ClippedButtons(*box) << Overlaps(*box)
               << BlurredPictures(*box);
        const auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        const QPixmap picture = icon != nullptr ? icon->pixmap() : QPixmap();
        iconWidth = picture.width();
        iconNeeded = picture.deviceIndependentSize().width() * box->devicePixelRatioF();
        box->button(QMessageBox::Ok)->click();
      }
    });
    watcher.start(5);
    QTest::keyClick(time, Qt::Key_Tab);
    QTRY_VERIFY(seen);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // Qt 6.4 makes the message box's icon at 32 px whatever the pixel ratio; Qt 6.8 makes it at
    // the screen's.
    if (qApp->devicePixelRatio() > 1 && QLibraryInfo::version() < QVersionNumber(6, 8)) {
      QEXPECT_FAIL("", "Qt before 6.8 makes the error box's icon at 32 px", Continue);
    }
    QVERIFY2(iconWidth >= iconNeeded,
             qPrintable(QStringLiteral("error icon: %1 px for %2").arg(iconWidth).arg(iconNeeded)));
  }
};

int main(int argc, char** argv) {
  shell::Application application(argc, argv, QString::fromUtf8("Løbetider"));
  TestLayoutFit test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_layout_fit.moc"
