// SPDX-License-Identifier: MIT
#include "shared/controls/suite_style.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>
#include <cstdint>
#include <memory>

// Fusion's group box frame picture, copied from Qt when the suite was built (copy_frame_picture).
#include "frame_picture.h"

namespace controls {

namespace {

// An icon of a style that the style makes only when it is first asked for a picture or a size.
// Every answer is the made icon's own, at every scale.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(QPointer<QStyle> style, QStyle::StandardPixmap which)
      : style_(std::move(style)), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size / scale, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString key() const override { return QStringLiteral("controls::DeferredIconEngine"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
  bool isNull() override { return icon().isNull(); }

 private:
  const QIcon& icon() {
    if (!made_) {
      made_ = true;
      if (style_ != nullptr) icon_ = style_->standardIcon(which_);
    }
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  bool made_ = false;
  QIcon icon_;
};

// Fusion's group box frame: its picture, with six-pixel edges kept and the rest stretched, below
// the room of the title (or only a small margin when there is no title nor check box).
void DrawFusionGroupBoxFrame(const QStyle& style, const QStyleOption& option, QPainter* painter,
                             const QWidget* widget) {
  constexpr int kTopMargin = 3;
  using namespace frame_picture;
  const QPixmap picture = QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(kPixels), kWidth,
                                                    kHeight, kWidth * int(sizeof(std::uint32_t)),
                                                    QImage::Format_ARGB32_Premultiplied));
  int top = kTopMargin;
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
    top +=
        qMax(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), option.fontMetrics.height());
  }
  qDrawBorderPixmap(painter, option.rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), picture);
}

}  // namespace

SuiteStyle::SuiteStyle() = default;

void SuiteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameGroupBox && option != nullptr &&
      baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
    DrawFusionGroupBoxFrame(*this, *option, painter, widget);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon SuiteStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                               const QWidget* widget) const {
  if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
    return QIcon(new DeferredIconEngine(baseStyle(), which));
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace controls
