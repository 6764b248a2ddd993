// SPDX-License-Identifier: MIT
#include "shared/controls/suite_style.h"

#include <QIconEngine>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>
#include <utility>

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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Asked for in device-independent pixels.
    return icon().pixmap(size, scale, mode, state);
#else
    // Asked for in device pixels.
    return icon().pixmap(size / scale, scale, mode, state);
#endif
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

}  // namespace

SuiteStyle::SuiteStyle() = default;

QIcon SuiteStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                               const QWidget* widget) const {
  if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
    return QIcon(new DeferredIconEngine(baseStyle(), which));
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace controls
