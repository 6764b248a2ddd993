// SPDX-License-Identifier: MIT
#include "shared/about/about_dialog.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <algorithm>

#include "shared/about/label_3d.h"
#include "shared/about/link_label.h"
#include "shared/about/maker_details.h"
#include "shared/controls/readable_colour.h"
#include "shared/controls/window_look.h"

namespace about {

namespace {

constexpr QSize kClientSize(337, 172);
constexpr int kNoticeWidth = 264;

// A red a little darker than pure red, which reads at only 3.5:1 on the dialog's grey: this one
// reads at 5.3:1, above the 4.5:1 that text of this size needs, whose glyphs show their colour in
// full. On a background it does not read on (a dark one), the same red lighter.
void MakeRed(QWidget* widget) {
  controls::SetReadableColour(*widget, QPalette::ButtonText, QColor(200, 0, 0), QPalette::Button,
                              controls::kReadableContrast);
}

}  // namespace

QString QuotedTitle(const QString& titleWord) {
  const QChar mark(u'"');
  if (titleWord.size() >= 2 && titleWord.startsWith(mark) && titleWord.endsWith(mark)) {
    return titleWord;
  }
  return mark + titleWord + mark;
}

QFont TitleFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(21);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

AboutDialog::AboutDialog(const QString& titleWord, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Om programmet..."));
  controls::ApplyWindowLook(this);
  controls::SetClientSize(this, kClientSize);

  // A lowered outer and a raised inner 1-px bevel: the etched box.
  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("panel"));
  panel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  panel_->setLineWidth(1);
  panel_->setMidLineWidth(0);
  panel_->setGeometry(8, 8, 321, 153);

  termsNotice_ = new QLabel(panel_);
  termsNotice_->setObjectName(QStringLiteral("termsNotice"));
  termsNotice_->setTextFormat(Qt::PlainText);
  termsNotice_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  termsNotice_->setWordWrap(true);
  termsNotice_->setText(TermsNotice());
  const int noticeHeight =
      std::max(termsNotice_->heightForWidth(kNoticeWidth), termsNotice_->fontMetrics().height());
  termsNotice_->setGeometry(24, 88, kNoticeWidth, noticeHeight);

  // The title's own font is set when the dialog is first shown: matching that family is the
  // dearest step of building the dialog, which the program builds hidden at start-up.
  title_ = new Label3D(QuotedTitle(titleWord), panel_);
  title_->setObjectName(QStringLiteral("title"));
  MakeRed(title_);
  title_->move(88, 8);

  rightsNotice_ = new Label3D(RightsNotice(), panel_);
  rightsNotice_->setObjectName(QStringLiteral("rightsNotice"));
  rightsNotice_->move(88, 40);

  // On the dialog itself, above the panel, between the rights notice and the terms notice.
  homePageLink_ = new LinkLabel(this);
  homePageLink_->setObjectName(QStringLiteral("homePageLink"));
  homePageLink_->setMode(LinkLabel::Mode::Url);
  homePageLink_->setAddress(HomePageAddress());
  homePageLink_->move(56, 72);
  homePageLink_->raise();

  // What a screen reader reads as the dialog opens, where no control of it takes the focus.
  setAccessibleDescription(title_->text() + QStringLiteral(". ") + rightsNotice_->text() +
                           QStringLiteral(". ") + homePageLink_->address());
  homePageLink_->setAccessibleDescription(
      QString::fromUtf8("Producentens hjemmeside; et klik åbner den i browseren"));
}

void AboutDialog::showEvent(QShowEvent* event) {
  if (!titleFontSet_) {
    title_->setFont(TitleFont());
    titleFontSet_ = true;
  }
  QDialog::showEvent(event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace about
