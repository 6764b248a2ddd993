// SPDX-License-Identifier: MIT
// Every text of the three windows, the about dialog and the error box, measured in the pixels
// drawn, against what is drawn behind it, under the colours the desktop hands over: the process
// is started with a colour scheme that a platform theme delivers, as on a desktop that uses it,
// and where a second scheme is named, the desktop switches to it while the windows are open and
// back again (see desktop_scheme.h).
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "shared/about/label_3d.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/controls/string_grid.h"
#include "shared/controls/window_look.h"
#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "tests/support/named_part.h"
#include "tests/support/program_windows.h"
#include "tests/windows/desktop_scheme.h"
#include "tests/windows/drawn_contrast.h"

namespace {

// The usual threshold for readable text.
constexpr double kReadable = 4.5;

// An area of a window in which one text is drawn.
struct TextArea {
  QString name;
  QRect area;    // in the top-level window's coordinates
  QRect cursor;  // the text cursor drawn in it, if any
  QRegion face;  // where only some pixels are the text's own (a raised text's face), those
};

// The pixels a raised text's face covers in full: its light and shadow copies beside it are no
// text to read.
QRegion FaceOf(const about::Label3D& label) {
  QImage shape(label.size(), QImage::Format_RGB32);
  shape.fill(Qt::white);
  QPainter painter(&shape);
  painter.setFont(label.font());
  painter.setPen(Qt::black);
  painter.drawText(shape.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, label.text());
  painter.end();
  QRegion face;
  for (int y = 0; y < shape.height(); ++y) {
    for (int x = 0; x < shape.width(); ++x) {
      if (qGray(shape.pixel(x, y)) < 32) face += QRect(x, y, 1, 1);
    }
  }
  return face;
}

QString NameOf(const QWidget& widget) {
  for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
      return w == &widget ? w->objectName()
                          : w->objectName() + QLatin1Char('/') + widget.metaObject()->className();
    }
  }
  return QString::fromLatin1(widget.metaObject()->className());
}

// Where a push button draws its text: in the middle, right of its picture where it has one,
// which comes first in the centred picture and text; inside the focus ring.
QRect PushButtonText(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const QRect contents =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const int textWidth = button.fontMetrics().horizontalAdvance(button.text());
  const int pictureWidth =
      button.icon().isNull() ? 0 : button.icon().actualSize(button.iconSize()).width() + 4;
  const int right = contents.center().x() + (pictureWidth + textWidth) / 2 + 3;
  const int left = right - textWidth - 5;
  return QRect(QPoint(left, contents.top() + 2), QPoint(right, contents.bottom() - 2));
}

// The areas of every text a widget shows, in its own coordinates, with what they are called.
QList<std::pair<QString, QRect>> TextsOf(QWidget& widget) {
  QList<std::pair<QString, QRect>> texts;
  const auto add = [&](const QString& what, const QRect& area) { texts.append({what, area}); };
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    // With a little of the background either side: a label is as wide as its text.
    if (!label->text().isEmpty()) add(QString(), label->contentsRect().adjusted(-3, 0, 3, 0));
  } else if (auto* label3d = qobject_cast<about::Label3D*>(&widget)) {
    add(QString(), label3d->rect());
  } else if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(box);
    if (!box->text().isEmpty()) {
      add(QString(), box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box));
    }
  } else if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    add(QString(), radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
  } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    add(QString(), PushButtonText(*button));
  } else if (auto* field = qobject_cast<QLineEdit*>(&widget)) {
    // Inside the frame and the focus ring.
    if (!field->displayText().isEmpty()) add(QString(), field->rect().adjusted(3, 3, -3, -3));
  } else if (auto* list = qobject_cast<QComboBox*>(&widget)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    add(QString(), list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, list));
  } else if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
      add(tabs->tabText(tab), tabs->tabRect(tab).adjusted(4, 3, -4, -2));
    }
  } else if (auto* bar = qobject_cast<QMenuBar*>(&widget)) {
    for (QAction* command : bar->actions()) {
      add(command->text(), bar->actionGeometry(command).adjusted(2, 2, -2, -2));
    }
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(&widget)) {
    const QRect page = text->viewport()->geometry();
    add(QString(), page.adjusted(2, 2, -2, -2));
  } else if (auto* grid = qobject_cast<controls::StringGrid*>(&widget)) {
    // Every cell in sight that holds a text, inside its raised edge or grid lines.
    const QRect inSight = grid->rect();
    for (int row = 0; row < grid->rowCount(); ++row) {
      for (int col = 0; col < grid->columnCount(); ++col) {
        const QRect cell = grid->cellRect(col, row).adjusted(1, 1, -1, -1);
        if (grid->cell(col, row).isEmpty() || !inSight.contains(cell)) continue;
        add(QStringLiteral("cell %1,%2").arg(col).arg(row), cell);
      }
    }
  }
  return texts;
}

QList<TextArea> TextAreasOf(QWidget& top) {
  QList<QWidget*> widgets = top.findChildren<QWidget*>();
  widgets.prepend(&top);
  QList<TextArea> areas;
  for (QWidget* widget : widgets) {
    // A dialog the window holds is a window of its own.
    if (widget->window() != &top) continue;
    if (!widget->isVisibleTo(&top) || widget->visibleRegion().isEmpty()) continue;
    for (const auto& [what, area] : TextsOf(*widget)) {
      const QRect seen = QRect(widget->mapTo(&top, area.topLeft()), area.size()) & top.rect();
      if (seen.isEmpty()) continue;
      QString name = NameOf(*widget);
      if (!what.isEmpty()) name += QLatin1Char(' ') + what;
      // The text cursor is drawn inverted over what lies under it: no text's colour.
      QRect cursor;
      if (widget->hasFocus() && qobject_cast<QLineEdit*>(widget) != nullptr) {
        // Qt's cursor rectangle is wider than the cursor, which is its middle line.
        const QRect at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint middle = widget->mapTo(&top, QPoint(at.center().x(), at.top()));
        cursor = QRect(middle.x() - 1, middle.y(), 3, at.height());
      }
      QRegion face;
      if (const auto* label = qobject_cast<const about::Label3D*>(widget)) {
        face = FaceOf(*label).translated(widget->mapTo(&top, QPoint(0, 0)));
      }
      areas.append({name, seen, cursor, face});
    }
  }
  return areas;
}

// The best a text can read in the desktop's own colours: its three text pairs, each drawn as the
// thinnest glyph the windows show, a lone "0" in the suite's font, and measured as the windows'
// texts are. Antialiasing leaves such a glyph short of its colour, so a scheme whose pairs only
// just reach the threshold does not reach it as drawn, whatever a program does.
double BestOwnPair(const QPalette& colours) {
  double best = 0;
  for (const auto& [text, background] : {std::pair{QPalette::WindowText, QPalette::Window},
                                         {QPalette::Text, QPalette::Base},
                                         {QPalette::ButtonText, QPalette::Button}}) {
    QImage sample(24, 20, QImage::Format_RGB32);
    sample.fill(colours.color(QPalette::Active, background));
    QPainter painter(&sample);
    painter.setFont(controls::SuiteFont());
    painter.setPen(colours.color(QPalette::Active, text));
    painter.drawText(sample.rect().adjusted(6, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("0"));
    painter.end();
    best = std::max(best, MeasureDrawnText(sample, sample.rect()).ratio);
  }
  return best;
}

// The colours a qt6ct scheme file lists for the active group, by role.
QStringList SchemeColours(const QString& file) {
  QSettings scheme(file, QSettings::IniFormat);
  return scheme.value(QStringLiteral("ColorScheme/active_colors")).toStringList();
}

}  // namespace

class DrawnContrastTest : public QObject {
  Q_OBJECT

 public:
  explicit DrawnContrastTest(DesktopScheme& scheme) : scheme_(scheme) {}

 private slots:
  void initTestCase();
  void everyTextReads_data();
  void everyTextReads();

 private:
  void useScheme(const QString& scheme);
  void switchScheme(const QString& scheme);
  void measureInUse(Program program, QWidget& window, const QString& name);
  void measure(const QString& where, QWidget& top);
  void measureWhileBoxIsUp(const QString& where, QWidget& window,
                           const std::function<void()>& open);

  DesktopScheme& scheme_;
  double threshold_ = kReadable;
  struct Row {
    QString name;
    DrawnContrast drawn;
    double threshold;
  };
  QList<Row> rows_;
};

// The threshold for the scheme now in use, which its own text pairs may keep a text below.
void DrawnContrastTest::useScheme(const QString& scheme) {
  threshold_ = std::min(kReadable, BestOwnPair(QApplication::palette()));
  qInfo("scheme %s: texts must read at %.2f:1", qPrintable(scheme.isEmpty() ? "default" : scheme),
        threshold_);
}

// Switches the desktop's scheme while a window is open, and waits until Qt has handed the
// program the new scheme's colours.
void DrawnContrastTest::switchScheme(const QString& scheme) {
  const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Window);
  scheme_.switchTo(scheme);
  QTRY_VERIFY_WITH_TIMEOUT(
      QApplication::palette().color(QPalette::Active, QPalette::Window) != face, 20000);
  useScheme(scheme);
}

void DrawnContrastTest::initTestCase() {
  const QString file = scheme_.startScheme();
  if (scheme_.desktop() == DesktopScheme::Desktop::Qt6ct && !file.isEmpty()) {
    // The scheme came through the platform theme, or this run would test the style's colours.
    const QStringList colours = SchemeColours(file);
    QVERIFY2(colours.size() > QPalette::Base, qPrintable(file));
    const QPalette palette = QApplication::palette();
    QCOMPARE(palette.color(QPalette::Active, QPalette::Button),
             QColor(colours[QPalette::Button].trimmed()));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Base),
             QColor(colours[QPalette::Base].trimmed()));
  }
  useScheme(file);

  for (const Program program : {Program::Kronvala, Program::Tallimo, Program::Gorvane}) {
    const std::unique_ptr<QWidget> window = NewWindow(program);
    const QString name = InfoOf(program).name;
    shell::AttachAboutDialog(*window, InfoOf(program).aboutTitleWord);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QString switched = scheme_.switchedScheme();
    if (switched.isEmpty()) {
      measureInUse(program, *window, name);
      continue;
    }
    // The desktop switches while the window is open and its about dialog hidden, not yet shown;
    // then back, the dialog hidden again after it was shown.
    measure(name + QStringLiteral(" before the switch"), *window);
    switchScheme(switched);
    measureInUse(program, *window, name + QStringLiteral(" switched"));
    switchScheme(file);
    measureInUse(program, *window, name + QStringLiteral(" switched back"));
  }
}

// What a user sees of a program right after opening it, after typing into it, and its about
// dialog.
void DrawnContrastTest::measureInUse(Program program, QWidget& windowShown, const QString& name) {
  QWidget* window = &windowShown;
  // No window is active after a modal dialog has closed over it.
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  {
    // Right after opening: the first field has the focus, its value selected.
    measure(name + QStringLiteral(" at start"), *window);
    switch (program) {
      case Program::Kronvala: {
        NamedPart<QAbstractButton>(*window, "calculateButton")->click();
        auto* table = NamedPart<controls::StringGrid>(*window, "predictionTable");
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_Right, Qt::ShiftModifier);
        measure(name + QStringLiteral(" after Beregn"), *window);
        auto* pages = NamedPart<QTabWidget>(*window, "pages");
        pages->setCurrentIndex(1);
        measure(name + QStringLiteral(" help page"), *window);
        pages->setCurrentIndex(0);
        auto* time = NamedPart<controls::MaskedTimeEdit>(*window, "recordTime");
        measureWhileBoxIsUp(name + QStringLiteral(" error box"), *window, [time] {
          time->setFocus();
          QTest::keyClick(time, Qt::Key_End);
          QTest::keyClick(time, Qt::Key_Backspace);
          QTest::keyClick(time, Qt::Key_Tab);
        });
        // A whole time again, for the next time round.
        time->setTimeText(QStringLiteral("00:39:47"));
        break;
      }
      case Program::Tallimo: {
        // Each field's "0" replaced, as a user selects it on entering with Tab.
        for (const char* name : {"distanceField", "speedField", "valueField"}) {
          auto* field = NamedPart<QLineEdit>(*window, name);
          field->setFocus();
          field->selectAll();
          QTest::keyClicks(field, QStringLiteral("10"));
        }
        measure(name + QStringLiteral(" after typing"), *window);
        break;
      }
      case Program::Gorvane: {
        auto* energy = window->focusWidget();
        QTest::keyClicks(energy, QStringLiteral("1700"));
        QTest::keyClick(energy, Qt::Key_Tab);
        QTest::keyClicks(window->focusWidget(), QStringLiteral("12"));
        measure(name + QStringLiteral(" after typing"), *window);
        break;
      }
    }
    // The about dialog, and the window behind it in its inactive colours.
    measureWhileBoxIsUp(name + QStringLiteral(" about dialog"), *window,
                        [] { shell::ShowAboutDialog(); });
  }
}

void DrawnContrastTest::measure(const QString& where, QWidget& top) {
  QApplication::processEvents();
  const QImage picture = top.grab().toImage();
  const QList<TextArea> texts = TextAreasOf(top);
  QHash<QString, int> seen;  // texts of one name are told apart by their number
  for (const TextArea& text : texts) {
    QString name = where + QLatin1Char(' ') + text.name;
    if (const int earlier = seen[name]++; earlier > 0) name += QStringLiteral(" #%1").arg(earlier);
    rows_.append({name, MeasureDrawnText(picture, text.area, text.cursor, text.face), threshold_});
  }
  // To look at: each picture, and a copy with the measured areas framed.
  if (const QString folder = qEnvironmentVariable("CONTRAST_PICTURES"); !folder.isEmpty()) {
    const QString file = QDir(folder).filePath(QString(where).replace(QLatin1Char(' '), '-'));
    picture.save(file + QStringLiteral(".png"));
    QImage framed = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&framed);
    painter.setPen(Qt::magenta);
    for (const TextArea& text : texts) painter.drawRect(text.area.adjusted(0, 0, -1, -1));
    painter.end();
    framed.save(file + QStringLiteral("-areas.png"));
  }
}

// Opens a modal box (the about dialog, the error box) and measures, from the box's own event
// loop, the box and the window behind it; then closes it.
void DrawnContrastTest::measureWhileBoxIsUp(const QString& where, QWidget& window,
                                            const std::function<void()>& open) {
  bool measured = false;
  QTimer watcher;
  connect(&watcher, &QTimer::timeout, this, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || measured || !box->isVisible()) return;
    measured = true;
    measure(where, *box);
    measure(where + QStringLiteral(", the window behind it"), window);
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
      message->button(QMessageBox::Ok)->click();
    } else {
      box->close();
    }
  });
  watcher.start(5);
  open();
  QTRY_VERIFY2(measured, qPrintable(where));
}

void DrawnContrastTest::everyTextReads_data() {
  QTest::addColumn<double>("ratio");
  QTest::addColumn<double>("threshold");
  QTest::addColumn<bool>("drawn");
  QTest::addColumn<QString>("colours");
  for (const Row& row : rows_) {
    QTest::newRow(qPrintable(row.name))
        << row.drawn.ratio << row.threshold << row.drawn.drawn
        << row.drawn.text.name() + QStringLiteral(" on ") + row.drawn.background.name();
  }
}

void DrawnContrastTest::everyTextReads() {
  QFETCH(double, ratio);
  QFETCH(double, threshold);
  QFETCH(bool, drawn);
  QFETCH(QString, colours);
  QVERIFY2(drawn, "no text drawn where one is shown");
  QVERIFY2(ratio >= threshold,
           qPrintable(QStringLiteral("%1: %2:1").arg(colours).arg(ratio, 0, 'f', 2)));
}

int main(int argc, char** argv) {
  // The scheme is handed over as a desktop hands it: through the configuration its platform
  // theme reads when the application object starts.
  DesktopScheme scheme;
  shell::Application application(argc, argv, QStringLiteral("Test"));
  QApplication::setQuitOnLastWindowClosed(false);
  DrawnContrastTest test(scheme);
  return QTest::qExec(&test, argc, argv);
}

#include "tst_drawn_contrast.moc"
