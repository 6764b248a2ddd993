// SPDX-License-Identifier: MIT
// One of the programs, started as its main.cpp starts it, reporting the texts its window shows.
// Once the main window has painted, it opens the context menu of every field and scroll bar one
// after the other, writes each menu's entries on a line of its own, then every text of the
// window's own (captions, labels, buttons, menu commands, field contents, table cells, accessible
// names), and ends.
//   qt_texts_probe kronvala|tallimo|gorvane [options of the program]
// Each output line is "<what>\t<text>[\t<text>...]": "menu <control class> <orientation>", "layout"
// or "own <control class> <object name>".
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <cstdio>

#include "calculator/tallimo_info.h"
#include "fatpercent/gorvane_info.h"
#include "predictor/kronvala_info.h"
#include "shared/shell/startup.h"

namespace {

// Line breaks and tabs inside a text are written as \n and \t.
void PrintLine(QStringList fields) {
  for (QString& field : fields) {
    field.replace(u'\\', QStringLiteral("\\\\"));
    field.replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
  }
  std::printf("%s\n", fields.join(u'\t').toUtf8().constData());
}

// A menu entry as the user reads it: without its mnemonic marker and shortcut.
QString EntryText(const QAction* action) {
  QString text = action->text().section(u'\t', 0, 0);
  text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
  return text;
}

QString ClassName(const QObject* object) {
  return QString::fromLatin1(object->metaObject()->className());
}

// The controls whose context menu is Qt's own. A line edit inside a spin box or a combo box
// is reached through its owner.
QList<QWidget*> ControlsWithQtMenus(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(widget) != nullptr) {
      QWidget* owner = widget->parentWidget();
      if (qobject_cast<QAbstractSpinBox*>(owner) == nullptr &&
          qobject_cast<QComboBox*>(owner) == nullptr) {
        controls << widget;
      }
    } else if (qobject_cast<QAbstractSpinBox*>(widget) != nullptr ||
               qobject_cast<QPlainTextEdit*>(widget) != nullptr ||
               qobject_cast<QScrollBar*>(widget) != nullptr) {
      controls << widget;
    }
  }
  return controls;
}

// Every text of the window's own that a person can read or hear.
void PrintOwnTexts(QWidget* window) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    // Qt's own: the menus opened above and a tab bar's scroll buttons.
    if (qobject_cast<QMenu*>(widget) != nullptr) continue;
    if (qobject_cast<QTabBar*>(widget->parentWidget()) != nullptr) continue;
    QStringList texts;
    if (widget->isWindow()) texts << widget->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts << edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) texts << memo->toPlainText();
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
      const QAbstractItemModel* model = view->model();
      for (int column = 0; column < model->columnCount(); ++column) {
        texts << model->headerData(column, Qt::Horizontal).toString();
      }
      for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->headerData(row, Qt::Vertical).toString();
        for (int column = 0; column < model->columnCount(); ++column) {
          texts << model->index(row, column).data().toString();
        }
      }
    }
    for (const QAction* action : widget->actions()) texts << action->text();
    texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
    texts.removeAll(QString());
    if (!texts.isEmpty()) {
      PrintLine(
          QStringList{QStringLiteral("own ") + ClassName(widget) + u' ' + widget->objectName()} +
          texts);
    }
  }
}

// Opens the controls' context menus one at a time: a timer armed before each menu opens reads
// and closes it, whether the control shows it with exec() (scroll bars, spin boxes) or popup().
class MenuReport : public QObject {
 public:
  explicit MenuReport(QWidget* window) : QObject(window), window_(window) {
    controls_ = ControlsWithQtMenus(window);
  }

  void next() {
    if (controls_.isEmpty()) {
      PrintLine({QStringLiteral("layout"), QGuiApplication::layoutDirection() == Qt::LeftToRight
                                               ? QStringLiteral("left to right")
                                               : QStringLiteral("right to left")});
      PrintOwnTexts(window_);
      std::fflush(stdout);
      QCoreApplication::exit(0);
      return;
    }
    QPointer<QWidget> control = controls_.takeFirst();
    QTimer::singleShot(0, this, [this, control] {
      QWidget* popup = QApplication::activePopupWidget();
      if (auto* menu = qobject_cast<QMenu*>(popup); menu != nullptr && control) {
        QString what = QStringLiteral("menu ") + ClassName(control);
        if (auto* bar = qobject_cast<QScrollBar*>(control.data())) {
          what += bar->orientation() == Qt::Vertical ? QStringLiteral(" vertical")
                                                     : QStringLiteral(" horizontal");
        }
        QStringList line{what};
        for (const QAction* action : menu->actions()) {
          if (!action->isSeparator()) line << EntryText(action);
        }
        PrintLine(line);
        menu->close();
      }
      QTimer::singleShot(0, this, [this] { next(); });
    });
    // A right click inside a scroll area reaches it through its viewport.
    QWidget* target = control;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control.data())) target = area->viewport();
    const QPoint inside = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
    QApplication::sendEvent(target, &event);
  }

 private:
  QWidget* window_;
  QList<QWidget*> controls_;
};

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && !started_ && widget != nullptr && widget->isWindow()) {
      started_ = true;
      auto* report = new MenuReport(widget);
      QTimer::singleShot(0, report, [report] { report->next(); });
    }
    return false;
  }

 private:
  bool started_ = false;
};

void InstallFirstPaint() {
  qApp->installEventFilter(new FirstPaint(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaint)

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const QByteArray program = argv[1];
  // The program sees its command line without the probe's own argument.
  for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
  --argc;
  argv[argc] = nullptr;
  if (program == "kronvala") return shell::Run(argc, argv, predictor::KronvalaInfo());
  if (program == "tallimo") return shell::Run(argc, argv, calculator::TallimoInfo());
  if (program == "gorvane") return shell::Run(argc, argv, fatpercent::GorvaneInfo());
  return 2;
}
