// SPDX-License-Identifier: MIT
#include "shared/shell/qt_translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

void LoadQtTranslations(const QLocale& locale) {
  // Qt turns the whole layout around when a translation says its language runs right to left;
  // the windows are laid out for Danish. Qt's -reverse, a debugging aid, still turns it.
  if (QGuiApplication::layoutDirection() == Qt::LeftToRight) {
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
  auto* translator = new QTranslator(QCoreApplication::instance());
  // The locale's languages in the user's order (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG):
  // qtbase_da.qm for "da_DK", nothing for "C".
  if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace shell
