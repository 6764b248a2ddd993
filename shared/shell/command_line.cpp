// SPDX-License-Identifier: MIT
#include "shared/shell/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QList>

#include "shared/shell/program_title.h"

namespace shell {

namespace {

struct QtOption {
  const char* name;
  const char* valueName;  // null for a switch
  const char* description;
};

// The options QApplication, QGuiApplication and the X11 platform take from the command line
// (Qt 6). They are known here only to be let through, with their values; Qt reads them itself.
// Qt has no public list of them: a parser's help names them only through the application
// object, and the X11 ones only when XDG_SESSION_TYPE says x11. The command line is answered
// before that object exists, since making it without a display aborts, so the list is kept here.
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", "Platform plugin, e.g. xcb, wayland or offscreen."},
    {"platformpluginpath", "path", "Folder of the platform plugins."},
    {"platformtheme", "theme", "Platform theme."},
    {"plugin", "plugin", "Additional plugin to load; may be given several times."},
    {"display", "display", "X display to open, instead of $DISPLAY."},
    {"name", "name", "X11 instance name (the first part of the window class)."},
    {"visual", "id", "X11 visual to use."},
    {"nograb", nullptr, "Never grab the mouse or keyboard (useful in debuggers)."},
    {"dograb", nullptr, "Grab the mouse and keyboard even in a debugger."},
    {"qwindowgeometry", "geometry", "Geometry of the main window, e.g. 300x200+50+50."},
    {"geometry", "geometry", "The same as --qwindowgeometry (X11)."},
    {"qwindowtitle", "title", "Title of the first window."},
    {"title", "title", "The same as --qwindowtitle (X11)."},
    {"qwindowicon", "icon", "Default window icon."},
    {"icon", "icon", "The same as --qwindowicon (X11)."},
    {"style", "style", "Widget style, e.g. Fusion."},
    {"stylesheet", "file", "Style sheet to apply."},
    {"reverse", nullptr, "Right-to-left layout (a debugging aid)."},
    {"session", "session", "Restores the application from an earlier session."},
    {"widgetcount", nullptr, "Prints how many widgets were left at exit."},
    {"testability", nullptr, "Loads the testability library."},
    {"qmljsdebugger", "options", "QML debugger options."},
};

// Qt's options take one dash ("-platform xcb"); read as long options, "-h" stays help.
void Configure(QCommandLineParser& parser, const QString& description, bool showQtOptions) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(description);
  parser.addHelpOption();
  parser.addVersionOption();
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromLatin1(qt.description));
    if (qt.valueName != nullptr) option.setValueName(QString::fromLatin1(qt.valueName));
    if (!showQtOptions) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// QCommandLineParser names the program only once an application object exists.
QString HelpText(const QString& description, bool showQtOptions, const QString& programFile) {
  QCommandLineParser parser;
  Configure(parser, description, showQtOptions);
  return parser.helpText().replace(QStringLiteral("<executable_name>"), programFile);
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments,
                                                   const QString& summary) {
  // The usual start, without arguments: nothing to answer, no parser to build.
  if (arguments.size() <= 1) return std::nullopt;
  const QString programPath = arguments.value(0);
  const QString programFile = QFileInfo(programPath).fileName();
  const QString title = DefaultProgramTitle(programPath);
  const QString description = title + QStringLiteral(" - ") + summary;
  QCommandLineParser parser;
  Configure(parser, description, false);

  QString refusal;
  if (!parser.parse(arguments)) {
    refusal = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    refusal = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front());
  }
  if (!refusal.isEmpty()) {
    return CommandLineAnswer{2, QString(),
                             programFile + QStringLiteral(": ") + refusal + u'\n' +
                                 HelpText(description, false, programFile)};
  }
  if (parser.isSet(QStringLiteral("help-all"))) {
    return CommandLineAnswer{0, HelpText(description, true, programFile), QString()};
  }
  if (parser.isSet(QStringLiteral("help"))) {
    return CommandLineAnswer{0, HelpText(description, false, programFile), QString()};
  }
  if (parser.isSet(QStringLiteral("version"))) {
    return CommandLineAnswer{0, title + u' ' + QStringLiteral(SUITE_VERSION) + u'\n', QString()};
  }
  return std::nullopt;
}

}  // namespace shell
