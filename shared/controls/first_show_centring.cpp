// SPDX-License-Identifier: MIT
#include "shared/controls/first_show_centring.h"

#include "shared/controls/window_look.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

namespace controls {

namespace {

bool ClientPlacesItself() {
  return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// The property in which an X11 window manager tells the size of the frame it drew around a
// window, some time after the window was mapped; none where the display is not X11's.
xcb_atom_t FrameExtentsAtom() {
  // Other platforms (offscreen) may offer the interface without a connection.
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return XCB_ATOM_NONE;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return XCB_ATOM_NONE;
  static constexpr char kName[] = "_NET_FRAME_EXTENTS";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName),
                            nullptr),
      &std::free);
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Margins read from the window system before the frame has its final size can be negative.
bool IsFrame(const QMargins& margins) {
  return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
         margins.bottom() >= 0;
}

class FirstShowCentring : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit FirstShowCentring(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  ~FirstShowCentring() override { stopWatching(); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show && !shown_ && !event->spontaneous()) {
      firstShow();
    } else if (event->type() == QEvent::Hide && shown_ && !event->spontaneous()) {
      // Shown again, the window comes back where it was.
      finish();
    }
    return false;
  }

  // Qt reads the frame's size once it has handled the property's change, after this filter:
  // the check waits for that.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == window_->internalWinId() && change->atom == frameExtents_ &&
        change->state == XCB_PROPERTY_NEW_VALUE) {
      QMetaObject::invokeMethod(this, &FirstShowCentring::frameArrived, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void firstShow() {
    shown_ = true;
    fixSize();
    if (ClientPlacesItself()) {
      place();
      frameExtents_ = FrameExtentsAtom();
    }
    if (frameExtents_ != XCB_ATOM_NONE && !IsFrame(frameMargins())) {
      QCoreApplication::instance()->installNativeEventFilter(this);
    } else {
      finish();
    }
  }

  // Centres the window again with its frame, unless it was moved away from where it was put
  // meanwhile. Where no frame comes (no window manager), it stays as placed.
  void frameArrived() {
    if (finished_ || !IsFrame(frameMargins())) return;
    const bool unmoved = window_->geometry().topLeft() == placed_;
    finish();
    if (unmoved) place();
  }

  QMargins frameMargins() const {
    const QWindow* handle = window_->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
  }

  void fixSize() {
    if (window_->minimumSize() != window_->maximumSize()) window_->setFixedSize(window_->size());
  }

  // Places the client area, whose position the window manager keeps, so that the frame around
  // it is centred. (The widget's own frame geometry can lag behind the window's.)
  void place() {
    const QScreen* screen = window_->screen();
    if (screen == nullptr) return;
    const QMargins frame = frameMargins();
    const QSize outer = window_->size().grownBy(frame);
    placed_ = CentredTopLeft(screen->geometry(), outer) + QPoint(frame.left(), frame.top());
    window_->setGeometry(QRect(placed_, window_->size()));
  }

  void stopWatching() {
    if (QCoreApplication::instance() != nullptr) {
      QCoreApplication::instance()->removeNativeEventFilter(this);
    }
  }

  void finish() {
    finished_ = true;
    stopWatching();
    window_->removeEventFilter(this);
    deleteLater();
  }

  QWidget* window_;
  bool shown_ = false;
  bool finished_ = false;
  xcb_atom_t frameExtents_ = XCB_ATOM_NONE;
  QPoint placed_;
};

}  // namespace

void CentreOnFirstShow(QWidget* window) {
  new FirstShowCentring(window);
}

}  // namespace controls
