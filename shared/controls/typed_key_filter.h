// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace controls {

// Passes every character typed into a field through a filter before the field sees it; a
// character the filter turns into no character is swallowed, whatever Shift or AltGr is held.
// A combination with Ctrl, Alt or Meta that no shortcut took types nothing; the field's editing
// commands (Ctrl+A, Ctrl+C, ...) still reach it. Keys that type no character (arrows, Delete),
// and Enter, Escape and Tab (which the window routes) are left alone, as is text that arrives by
// pasting.
class TypedKeyFilter : public QObject {
  Q_OBJECT

 public:
  using Filter = std::function<std::optional<char32_t>(char32_t)>;

  TypedKeyFilter(Filter filter, QObject* parent);

  // Filters the keys of a field; one filter may serve several fields.
  void attachTo(QWidget* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Filter filter_;
};

}  // namespace controls
