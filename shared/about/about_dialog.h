// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QKeyEvent;
class QShowEvent;
class QLabel;

namespace about {

class Label3D;
class LinkLabel;

// The about dialog: the program's title word, the maker's rights notice, the maker's home-page
// link and the terms-of-use notice. It is a fixed layout with no buttons, shown modally; only its
// title-bar close button (or Alt+F4) closes it, which hides it and keeps its position.
//
// Its parts carry object names for tests: "panel", "title", "rightsNotice", "homePageLink" and
// "termsNotice".
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  // The title word is shown between double quotation marks; a word that already carries them
  // is shown as it is.
  explicit AboutDialog(const QString& titleWord, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  // Neither Escape nor Enter closes the dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QFrame* panel_;
  QLabel* termsNotice_;
  Label3D* title_;
  Label3D* rightsNotice_;
  LinkLabel* homePageLink_;
  bool titleFontSet_ = false;
};

// The title word between double quotation marks.
QString QuotedTitle(const QString& titleWord);

// "Comic Sans MS" 21 px, falling back to a plain sans-serif face rather than a script one.
QFont TitleFont();

}  // namespace about
