// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>
#include <cmath>
#include <memory>

#include "shared/about/about_dialog.h"
#include "shared/about/label_3d.h"
#include "shared/shell/application.h"
#include "tests/support/program_windows.h"

namespace {

// The usual threshold for readable text.
constexpr double kReadable = 4.5;

double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
  const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

struct TextColours {
  QString where;
  QColor text;
  QColor background;
};

QString NameOf(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
      return w == widget ? w->objectName()
                         : w->objectName() + QLatin1Char('/') + widget->metaObject()->className();
    }
  }
  return QString::fromLatin1(widget->metaObject()->className());
}

// The colour pairs in which a widget draws its texts, read from its palette in the groups it can
// be drawn in: a field's text when enabled, in an inactive window and disabled (the computed
// field), and a selection's text where text can be selected.
QList<TextColours> TextsOf(const QWidget* widget) {
  const QPalette& p = widget->palette();
  const QString name = NameOf(widget);
  const auto pair = [&](const char* what, QPalette::ColorGroup group, QPalette::ColorRole text,
                        QPalette::ColorRole background) {
    return TextColours{name + QLatin1Char(' ') + QLatin1String(what), p.color(group, text),
                       p.color(group, background)};
  };
  QList<TextColours> texts;
  const bool editable = qobject_cast<const QLineEdit*>(widget) != nullptr ||
                        qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
                        qobject_cast<const QTableView*>(widget) != nullptr;
  if (editable) {
    texts << pair("text", QPalette::Active, QPalette::Text, QPalette::Base)
          << pair("text, window inactive", QPalette::Inactive, QPalette::Text, QPalette::Base)
          << pair("text, disabled", QPalette::Disabled, QPalette::Text, QPalette::Base)
          << pair("selected text", QPalette::Active, QPalette::HighlightedText, QPalette::Highlight)
          << pair("selected text, window inactive", QPalette::Inactive, QPalette::HighlightedText,
                  QPalette::Highlight);
    if (qobject_cast<const QTableView*>(widget) != nullptr) {
      texts << pair("fixed cells", QPalette::Active, QPalette::WindowText, QPalette::Button);
    }
  } else if (qobject_cast<const about::Label3D*>(widget) != nullptr) {
    texts << pair("text", QPalette::Active, QPalette::WindowText, QPalette::Button);
  } else if (qobject_cast<const QLabel*>(widget) != nullptr ||
             qobject_cast<const QCheckBox*>(widget) != nullptr ||
             qobject_cast<const QRadioButton*>(widget) != nullptr ||
             qobject_cast<const QTabBar*>(widget) != nullptr ||
             qobject_cast<const QMenuBar*>(widget) != nullptr) {
    texts << pair("text", QPalette::Active, QPalette::WindowText, QPalette::Window);
  } else if (qobject_cast<const QPushButton*>(widget) != nullptr ||
             qobject_cast<const QComboBox*>(widget) != nullptr ||
             qobject_cast<const QHeaderView*>(widget) != nullptr) {
    texts << pair("text", QPalette::Active, QPalette::ButtonText, QPalette::Button);
  }
  return texts;
}

void AddRowsFor(const QString& window, QWidget& top) {
  top.show();  // polished: the style has given its colours
  QList<QWidget*> widgets = top.findChildren<QWidget*>();
  widgets.prepend(&top);
  QHash<QString, int> seen;  // unnamed widgets of one kind are told apart by their number
  for (const QWidget* widget : widgets) {
    for (const TextColours& colours : TextsOf(widget)) {
      QString tag = window + QLatin1Char(' ') + colours.where;
      if (const int earlier = seen[tag]++; earlier > 0) tag += QStringLiteral(" #%1").arg(earlier);
      QTest::newRow(qPrintable(tag)) << colours.text << colours.background;
    }
  }
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextIsReadable_data();
  void everyTextIsReadable();
};

void ContrastTest::everyTextIsReadable_data() {
  QTest::addColumn<QColor>("text");
  QTest::addColumn<QColor>("background");
  const std::pair<const char*, Program> programs[] = {
      {"Kronvala", Program::Kronvala},
      {"Tallimo", Program::Tallimo},
      {"Gorvane", Program::Gorvane},
  };
  for (const auto& [name, program] : programs) {
    const auto window = NewWindow(program);
    AddRowsFor(QString::fromLatin1(name), *window);
  }
  about::AboutDialog about(QStringLiteral("\"Fedtprocent\""));
  AddRowsFor(QStringLiteral("about dialog"), about);
}

void ContrastTest::everyTextIsReadable() {
  QFETCH(QColor, text);
  QFETCH(QColor, background);
  const double ratio = ContrastRatio(text, background);
  QVERIFY2(ratio >= kReadable, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                              .arg(text.name(), background.name())
                                              .arg(ratio, 0, 'f', 2)));
}

int main(int argc, char** argv) {
  shell::Application application(argc, argv, QStringLiteral("Test"));
  QApplication::setQuitOnLastWindowClosed(false);
  ContrastTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_contrast.moc"
