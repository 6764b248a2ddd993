// SPDX-License-Identifier: MIT
#include "tests/windows/desktop_scheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void GiveUp(const QString& why) {
  std::fprintf(stderr, "desktop scheme: %s\n", qPrintable(why));
  std::exit(1);
}

}  // namespace

DesktopScheme::DesktopScheme()
    : start_(qEnvironmentVariable("CONTRAST_SCHEME")),
      switched_(qEnvironmentVariable("CONTRAST_SWITCH")) {
  const QString desktop = qEnvironmentVariable("CONTRAST_DESKTOP");
  if (desktop == QLatin1String("plasma")) {
    desktop_ = Desktop::Plasma;
  } else if (desktop == QLatin1String("gnome")) {
    desktop_ = Desktop::Gnome;
  } else if (!desktop.isEmpty() && desktop != QLatin1String("qt6ct")) {
    GiveUp(QStringLiteral("unknown desktop ") + desktop);
  }
  if (!home_.isValid()) GiveUp(QStringLiteral("no temporary folder"));
  const QString config = home_.filePath(QStringLiteral("config"));
  QDir().mkpath(config);
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  switch (desktop_) {
    case Desktop::Qt6ct:
      if (start_.isEmpty()) {
        qunsetenv("QT_QPA_PLATFORMTHEME");
        break;
      }
      writeQt6ct(start_);
      qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
      break;
    case Desktop::Plasma:
      // What a Plasma 6 session tells its programs.
      writeKdeGlobals(start_);
      qputenv("QT_QPA_PLATFORMTHEME", "kde");
      qputenv("XDG_CURRENT_DESKTOP", "KDE");
      qputenv("KDE_FULL_SESSION", "true");
      qputenv("KDE_SESSION_VERSION", "6");
      break;
    case Desktop::Gnome: {
      writeXSettings(start_);
      xsettings_.setProgram(QStringLiteral("xsettingsd"));
      xsettings_.setArguments(
          {QStringLiteral("--config"), home_.filePath(QStringLiteral("xsettingsd.conf"))});
      xsettings_.setProcessChannelMode(QProcess::ForwardedChannels);
      xsettings_.start();
      if (!xsettings_.waitForStarted()) GiveUp(QStringLiteral("xsettingsd did not start"));
      qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
      qputenv("XDG_CURRENT_DESKTOP", "GNOME");
      break;
    }
  }
}

DesktopScheme::~DesktopScheme() {
  if (xsettings_.state() != QProcess::NotRunning) {
    xsettings_.terminate();
    xsettings_.waitForFinished();
  }
}

void DesktopScheme::switchTo(const QString& scheme) {
  switch (desktop_) {
    case Desktop::Qt6ct:
      // qt6ct reads its configuration again when it changes, but leaves a palette the program
      // has set itself as it was: no desktop switches that way.
      GiveUp(QStringLiteral("qt6ct switches no scheme while a program runs"));
    case Desktop::Plasma: {
      writeKdeGlobals(scheme);
      const int sent =
          QProcess::execute(QStringLiteral("dbus-send"),
                            {QStringLiteral("--session"), QStringLiteral("--type=signal"),
                             QStringLiteral("/KGlobalSettings"),
                             QStringLiteral("org.kde.KGlobalSettings.notifyChange"),
                             QStringLiteral("int32:0"), QStringLiteral("int32:0")});
      if (sent != 0) GiveUp(QStringLiteral("dbus-send failed"));
      break;
    }
    case Desktop::Gnome:
      writeXSettings(scheme);
      // xsettingsd reads its configuration again on a hang-up.
      ::kill(static_cast<pid_t>(xsettings_.processId()), SIGHUP);
      break;
  }
}

void DesktopScheme::writeQt6ct(const QString& scheme) {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  QDir(config).mkpath(QStringLiteral("qt6ct"));
  QSettings settings(config + QStringLiteral("/qt6ct/qt6ct.conf"), QSettings::IniFormat);
  settings.setValue(QStringLiteral("Appearance/custom_palette"), true);
  settings.setValue(QStringLiteral("Appearance/color_scheme_path"), scheme);
  settings.sync();
}

// Plasma keeps the scheme's colour groups in kdeglobals, with the scheme's name.
void DesktopScheme::writeKdeGlobals(const QString& scheme) {
  QFile source(scheme);
  if (!source.open(QIODevice::ReadOnly)) GiveUp(QStringLiteral("cannot read ") + scheme);
  QByteArray globals = source.readAll();
  globals += "\n[General]\nColorScheme=" + QFile::encodeName(QFileInfo(scheme).baseName()) + '\n';
  QSaveFile target(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kdeglobals"));
  if (!target.open(QIODevice::WriteOnly) || target.write(globals) != globals.size() ||
      !target.commit()) {
    GiveUp(QStringLiteral("cannot write kdeglobals"));
  }
}

void DesktopScheme::writeXSettings(const QString& theme) {
  QSaveFile target(home_.filePath(QStringLiteral("xsettingsd.conf")));
  const QByteArray settings = "Net/ThemeName \"" + theme.toUtf8() + "\"\n";
  if (!target.open(QIODevice::WriteOnly) || target.write(settings) != settings.size() ||
      !target.commit()) {
    GiveUp(QStringLiteral("cannot write the X settings"));
  }
}
