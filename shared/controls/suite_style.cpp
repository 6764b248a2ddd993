// SPDX-License-Identifier: MIT
#include "shared/controls/suite_style.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QIconEngine>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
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
  QString key() const override {
    return QStringLiteral("controls::DeferredIconEngine");
  }
  QIconEngine* clone() const override {
    return new DeferredIconEngine(*this);
  }
  bool isNull() override {
    return icon().isNull();
  }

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

// The style the windows' sizes were chosen under.
constexpr char kDesignedStyleName[] = "Fusion";

// A field's width is whatever its window gives it: only its height is a need.
bool IsField(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// A spin box's or a list's own line edit lies inside its owner's frame, and is sized by it.
bool IsPartOfAnotherControl(const QWidget* widget) {
  const QWidget* owner = widget->parentWidget();
  return qobject_cast<const QAbstractSpinBox*>(owner) != nullptr ||
         qobject_cast<const QComboBox*>(owner) != nullptr;
}

// A list's or a button's size hint is what its text and picture need.
bool IsFixedSizeControl(const QWidget* widget) {
  if (IsPartOfAnotherControl(widget)) return false;
  return IsField(widget) || qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QPushButton*>(widget) != nullptr ||
         qobject_cast<const QCheckBox*>(widget) != nullptr ||
         qobject_cast<const QRadioButton*>(widget) != nullptr;
}

// Given less room than it wants, the platform's style may leave out a control's frame, or draw
// its text over the frame or cut it.
bool IsCramped(const QWidget* control) {
  const QSize wanted = control->sizeHint();
  if (control->height() < wanted.height()) return true;
  return !IsField(control) && control->width() < wanted.width();
}

}  // namespace

SuiteStyle::SuiteStyle() = default;

SuiteStyle::~SuiteStyle() = default;

QIcon SuiteStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                               const QWidget* widget) const {
  if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
    return QIcon(new DeferredIconEngine(baseStyle(), which));
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

int SuiteStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  if (hint == SH_MenuBar_AltKeyNavigation) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// A control's size may be fixed before or after it is polished, so it is looked at again
// whenever it changes, until the control has been handed to the designed style.
void SuiteStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (baseStyle()->name().compare(QLatin1String(kDesignedStyleName), Qt::CaseInsensitive) == 0)
    return;
  if (widget->testAttribute(Qt::WA_SetStyle) || !IsFixedSizeControl(widget)) return;
  widget->installEventFilter(this);
  useDesignedStyleIfCramped(widget);
}

void SuiteStyle::unpolish(QWidget* widget) {
  widget->removeEventFilter(this);
  QProxyStyle::unpolish(widget);
}

bool SuiteStyle::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched->isWidgetType()) {
    useDesignedStyleIfCramped(static_cast<QWidget*>(watched));
  }
  return QProxyStyle::eventFilter(watched, event);
}

void SuiteStyle::useDesignedStyleIfCramped(QWidget* control) {
  if (!IsCramped(control)) return;
  if (designedStyle_ == nullptr)
    designedStyle_.reset(QStyleFactory::create(QLatin1String(kDesignedStyleName)));
  if (designedStyle_ != nullptr) control->setStyle(designedStyle_.get());
}

}  // namespace controls
