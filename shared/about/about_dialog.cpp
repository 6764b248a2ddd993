#include "shared/about/about_box.h"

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
#include "shared/controls/window_look.h"

namespace about {

TAboutBox* AboutBox = nullptr;

namespace {

constexpr QSize kClientSize(337, 172);
constexpr int kNoticeWidth = 264;

void MakeRed(QWidget* widget) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
  colours.setColor(QPalette::Inactive, QPalette::WindowText, Qt::red);
  widget->setPalette(colours);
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

TAboutBox::TAboutBox(const QString& titleWord, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Om programmet..."));
  controls::ApplyWindowLook(this);
  controls::SetClientSize(this, kClientSize);

  // A lowered outer and a raised inner 1-px bevel: the etched box.
  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setMidLineWidth(0);
  Panel1->setGeometry(8, 8, 321, 153);

  Label3 = new QLabel(Panel1);
  Label3->setTextFormat(Qt::PlainText);
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label3->setWordWrap(true);
  Label3->setText(TermsNotice());
  const int noticeHeight =
      std::max(Label3->heightForWidth(kNoticeWidth), Label3->fontMetrics().height());
  Label3->setGeometry(24, 88, kNoticeWidth, noticeHeight);

  // The title's own font is set when the dialog is first shown: matching that family is the
  // dearest step of building the dialog, which the program builds hidden at start-up.
  siLabel1 = new Label3D(QuotedTitle(titleWord), Panel1);
  MakeRed(siLabel1);
  siLabel1->move(88, 8);

  siLabel2 = new Label3D(RightsNotice(), Panel1);
  siLabel2->move(88, 40);

  // On the dialog itself, above the panel, between the rights notice and the terms notice.
  KURL21 = new LinkLabel(this);
  KURL21->setMode(LinkLabel::Mode::Url);
  KURL21->setAddress(HomePageAddress());
  KURL21->move(56, 72);
  KURL21->raise();
}

void TAboutBox::showEvent(QShowEvent* event) {
  if (!titleFontSet_) {
    siLabel1->setFont(TitleFont());
    titleFontSet_ = true;
  }
  QDialog::showEvent(event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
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
