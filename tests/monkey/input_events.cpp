// SPDX-License-Identifier: MIT
#include "tests/monkey/input_events.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <iterator>
#include <utility>
#include <vector>

#include "tests/monkey/random_content.h"

namespace monkey {

namespace {

// Turns a random stream into keys, clicks, pastes and drops on the window the caller passes in.
// runRandomEvent draws a kind by weight, plans the event, announces the plan and then sends it.
// The announcement has to come before the sending, because the event may open a nested loop in
// which further events run. An end kind in the plan is a prediction from the focus or position at
// that moment, which the caller compares with what happened. Sending may delete the window, so
// sequences of several steps check that it is still there.
enum Kind {
  kDigit,
  kMark,
  kLetter,
  kAltLetter,
  kAltAlone,
  kCtrlLetter,
  kTab,
  kBackTab,
  kArrow,
  kEnter,
  kEscape,
  kBackspace,
  kDelete,
  kSpace,
  kOtherKey,
  kClickAnywhere,
  kClickControl,
  kDoubleClick,
  kRightClick,
  kPasteCtrlV,
  kPasteShiftInsert,
  kPasteMiddleClick,
  kDrop,
};

// Weights of the kinds, in percent of all events.
const std::vector<std::pair<Kind, int>> kWeights{
    {kDigit, 17},
    {kMark, 10},
    {kLetter, 5},
    {kAltLetter, 2},
    {kAltAlone, 1},
    {kCtrlLetter, 4},
    {kTab, 6},
    {kBackTab, 3},
    {kArrow, 7},
    {kEnter, 2},
    {kEscape, 2},
    {kBackspace, 6},
    {kDelete, 3},
    {kSpace, 2},
    {kOtherKey, 1},
    {kClickAnywhere, 5},
    {kClickControl, 9},
    {kDoubleClick, 1},
    {kRightClick, 1},
    {kPasteCtrlV, 4},
    {kPasteShiftInsert, 2},
    {kPasteMiddleClick, 2},
    {kDrop, 5},
};

Kind RandomKind(RandomStream& random) {
  int total = 0;
  // The total is taken from the table, so weights can be changed without keeping their sum at 100.
  for (const auto& [kind, weight] : kWeights) total += weight;
  int roll = random.below(total);
  for (const auto& [kind, weight] : kWeights) {
    // The roll is used up weight by weight: 20 is not below the 17 of kDigit, so 3 is left, which
    // is below the 10 of kMark.
    if (roll < weight) return kind;
    roll -= weight;
  }
  // Not reached while the roll starts below the sum of the weights.
  return kDigit;
}

QString ModifierNames(Qt::KeyboardModifiers modifiers) {
  QString names;
  if (modifiers & Qt::ControlModifier) names += QStringLiteral("Ctrl+");
  if (modifiers & Qt::AltModifier) names += QStringLiteral("Alt+");
  if (modifiers & Qt::MetaModifier) names += QStringLiteral("Meta+");
  if (modifiers & Qt::ShiftModifier) names += QStringLiteral("Shift+");
  return names;
}

QString ButtonName(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return QStringLiteral("left");
    case Qt::RightButton:
      return QStringLiteral("right");
    default:
      return QStringLiteral("middle");
  }
}

QWidget* FocusIn(QWidget* top) {
  QWidget* focus = QApplication::focusWidget();
  // When the focus is in another window or nowhere, the window's own remembered focus widget
  // stands in. That can be null too; the callers here pass it on to casts and to Describe, which
  // accept null.
  return focus != nullptr && focus->window() == top ? focus : top->focusWidget();
}

// The menu bar holds the focus and a highlighted command while it is worked with the keyboard
// (after Alt alone); Enter or Space then runs that command. Without a highlighted command the key
// goes on to the window.
bool MenuCommandUnderKeyboard(QWidget* top) {
  const auto* bar = qobject_cast<const QMenuBar*>(FocusIn(top));
  return bar != nullptr && bar->activeAction() != nullptr;
}

// Only the window's default button closes it; another button taking a click or a key does not.
bool IsDefaultButton(const QWidget* widget) {
  const auto* button = qobject_cast<const QPushButton*>(widget);
  return button != nullptr && button->isDefault();
}

std::optional<EndKind> ClickEndKind(QWidget* top, QPoint pos) {
  // childAt gives null where no child lies under the point; both casts then fail and no end is
  // predicted.
  QWidget* under = top->childAt(pos);
  if (IsDefaultButton(under)) return EndKind::ClickOnButton;
  if (qobject_cast<QMenuBar*>(under) != nullptr) return EndKind::ClickOnMenu;
  return std::nullopt;
}

std::unique_ptr<QMimeData> CopyOf(const QMimeData& data) {
  auto copy = std::make_unique<QMimeData>();
  // The image is carried over as an image, so its internal Qt format is skipped in the loop below
  // instead of being copied as bytes.
  if (data.hasImage()) copy->setImageData(data.imageData());
  for (const QString& format : data.formats()) {
    if (format != QLatin1String("application/x-qt-image")) copy->setData(format, data.data(format));
  }
  return copy;
}

}  // namespace

QString Describe(const QWidget* widget) {
  if (widget == nullptr) return QStringLiteral("nothing");
  QString name = QString::fromLatin1(widget->metaObject()->className());
  if (!widget->objectName().isEmpty()) name += QLatin1Char('#') + widget->objectName();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    if (!button->text().isEmpty()) name += QLatin1Char(' ') + Quoted(button->text());
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    // The display text includes an input mask and its blanks, so the log shows what the screen
    // does.
    name += QStringLiteral(" holding ") + Quoted(edit->displayText());
  } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
    name += QStringLiteral(" holding ") + Quoted(spin->text());
  }
  return name;
}

// The last member of a returned key is its name for the log. Where it is left empty, planKey makes
// one from the text or the key code.
InputEvents::Key InputEvents::randomKey(int kind) {
  static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzæøå");
  switch (kind) {
    case kDigit: {
      const int digit = random_.below(10);
      // Qt numbers its digit keys consecutively, so a digit of 7 gives Key_7.
      return {Qt::Key(Qt::Key_0 + digit), QString::number(digit), Qt::NoModifier, {}};
    }
    case kMark: {
      // The setting's own two marks stand in the list twice, once by setting and once as plain
      // characters, so together they take four of the eleven places.
      const std::vector<QChar> marks{marks_.decimal,   marks_.time,      QLatin1Char(','),
                                     QLatin1Char('.'), QLatin1Char(':'), QLatin1Char('-'),
                                     QLatin1Char('+'), QLatin1Char(';'), QLatin1Char('_'),
                                     QLatin1Char('/'), QLatin1Char('e')};
      const QChar mark = random_.pick(marks);
      // Qt's codes for printable ASCII keys equal the character codes, but letters use the upper
      // case one, so "e" needs its own mapping.
      const Qt::Key key = mark == QLatin1Char('e') ? Qt::Key_E : Qt::Key(mark.unicode());
      return {key, QString(mark), Qt::NoModifier, {}};
    }
    case kLetter: {
      QChar letter = kLetters[random_.below(int(kLetters.size()))];
      Qt::KeyboardModifiers modifiers = Qt::NoModifier;
      if (random_.percent(30)) {
        letter = letter.toUpper();
        modifiers = Qt::ShiftModifier;
      }
      // The key code comes from the upper case letter whether or not Shift is held; only the text
      // keeps the case. This works for the Danish letters too, as their Qt codes are the Latin-1
      // ones.
      return {Qt::Key(letter.toUpper().unicode()), QString(letter), modifiers, {}};
    }
    case kAltLetter:
    case kCtrlLetter: {
      // Letters repeated in the Ctrl pool are drawn more often: of 25 places, "a" has three and
      // "c", "v", "x", "y" and "z" have two each.
      const QString pool = kind == kAltLetter ? QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                              : QStringLiteral("acvxzyacvxzyabdefhklnpsuw");
      const QChar letter = pool[random_.below(int(pool.size()))];
      const Qt::Key key = Qt::Key(letter.toUpper().unicode());
      if (kind == kAltLetter) {
        // On X11 a letter with Alt or Meta (the Windows key) held carries the letter as its
        // text, as the letter alone does.
        const int roll = random_.below(10);
        // Rolls 0 and 1 give Alt+Shift, 2 and 3 give Meta, and the other six give Alt alone.
        if (roll < 2)
          return {key, QString(letter.toUpper()), Qt::AltModifier | Qt::ShiftModifier, {}};
        if (roll < 4) return {key, QString(letter), Qt::MetaModifier, {}};
        return {key, QString(letter), Qt::AltModifier, {}};
      }
      Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
      if (random_.percent(15)) modifiers |= Qt::ShiftModifier;
      // Keeping the low five bits turns a letter into the control character that goes with it: "c"
      // is 0x63 and becomes 0x03.
      return {key, QString(QChar(letter.unicode() & 0x1f)), modifiers, {}};
    }
    case kTab:
      return {Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, QStringLiteral("Tab")};
    case kBackTab:
      // Named "Tab" because ModifierNames puts "Shift+" before it in the log.
      return {Qt::Key_Backtab, QString(), Qt::ShiftModifier, QStringLiteral("Tab")};
    case kArrow: {
      const std::vector<std::pair<Qt::Key, QString>> keys{
          {Qt::Key_Left, QStringLiteral("Left")},
          {Qt::Key_Right, QStringLiteral("Right")},
          {Qt::Key_Up, QStringLiteral("Up")},
          {Qt::Key_Down, QStringLiteral("Down")},
          {Qt::Key_Home, QStringLiteral("Home")},
          {Qt::Key_End, QStringLiteral("End")},
          {Qt::Key_PageUp, QStringLiteral("PageUp")},
          {Qt::Key_PageDown, QStringLiteral("PageDown")}};
      const auto& [key, name] = random_.pick(keys);
      Qt::KeyboardModifiers modifiers = Qt::NoModifier;
      // Seven rolls in ten leave the key without a modifier.
      const int roll = random_.below(10);
      if (roll == 0) modifiers = Qt::ShiftModifier;
      if (roll == 1) modifiers = Qt::ControlModifier;
      if (roll == 2) modifiers = Qt::AltModifier;
      return {key, QString(), modifiers, name};
    }
    case kEnter:
      // The keypad's Enter carries a modifier flag of its own, which planKey strips before it
      // predicts an end.
      return random_.percent(70) ? Key{Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier,
                                       QStringLiteral("Return")}
                                 : Key{Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier,
                                       QStringLiteral("Enter")};
    case kEscape:
      return {Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, QStringLiteral("Escape")};
    case kBackspace:
      return {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, QStringLiteral("Backspace")};
    case kDelete:
      return {Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier, QStringLiteral("Delete")};
    case kSpace:
      return {Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier, QStringLiteral("Space")};
    // Keys with a function of their own, mostly without text. Alt+F4 gets no end kind from
    // planKey, so a main window that closed on it would fail the run.
    default: {
      const std::vector<Key> keys{
          {Qt::Key_F1, QString(), Qt::NoModifier, QStringLiteral("F1")},
          {Qt::Key_F4, QString(), Qt::AltModifier, QStringLiteral("F4")},
          {Qt::Key_F10, QString(), Qt::NoModifier, QStringLiteral("F10")},
          {Qt::Key_Insert, QString(), Qt::NoModifier, QStringLiteral("Insert")},
          {Qt::Key_Insert, QString(), Qt::ControlModifier, QStringLiteral("Insert")},
          {Qt::Key_Delete, QString(), Qt::ShiftModifier, QStringLiteral("Delete")},
          {Qt::Key_Menu, QString(), Qt::NoModifier, QStringLiteral("Menu")},
          {Qt::Key_Backspace, QString(), Qt::ControlModifier, QStringLiteral("Backspace")},
          {Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier, QStringLiteral("Return")},
          {Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier, QStringLiteral("Return")}};
      return random_.pick(keys);
    }
  }
}

QPoint InputEvents::randomPointAnywhere(QWidget* top) {
  // The lower bound of 1 keeps the range from being empty when the window has no width or height.
  return {random_.below(std::max(1, top->width())), random_.below(std::max(1, top->height()))};
}

// A point on one of the window's visible controls, in the window's coordinates.
QPoint InputEvents::randomPointIn(QWidget* top, QWidget** control) {
  std::vector<QWidget*> candidates;
  for (QWidget* child : top->findChildren<QWidget*>()) {
    // Children that are windows themselves, such as dialogs, are left out because they have their
    // own coordinates and do not get the events sent to this one. Empty controls would give an
    // empty range for the point below.
    if (child->isVisibleTo(top) && !child->isWindow() && child->width() > 0 &&
        child->height() > 0) {
      candidates.push_back(child);
    }
  }
  if (candidates.empty()) {
    *control = top;
    // Without a usable control the window itself is the target.
    return randomPointAnywhere(top);
  }
  QWidget* chosen = random_.pick(candidates);
  *control = chosen;
  const QPoint inside(random_.below(chosen->width()), random_.below(chosen->height()));
  const QPoint pos = chosen->mapTo(top, inside);
  // A control may reach past the window's edge, so the point is pulled back inside. It can then
  // lie on another widget, which is why callers describe what childAt finds there and not the
  // chosen control.
  return {std::clamp(pos.x(), 0, top->width() - 1), std::clamp(pos.y(), 0, top->height() - 1)};
}

void InputEvents::setRandomClipboard(QString* description) {
  RandomContent content = RandomMimeContent(random_, marks_, true);
  QClipboard* clipboard = QGuiApplication::clipboard();
  *description = QStringLiteral("clipboard ") + content.description;
  // With no content both clipboards are emptied, so the paste that follows cannot bring back an
  // earlier content; it is not counted as a paste.
  if (!content.data) {
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
    return;
  }
  // Where the platform has a selection besides the clipboard, as X11 does, a middle click pastes
  // from it. Each clipboard takes ownership of its data, so the selection gets a copy, made before
  // the original is released below.
  if (clipboard->supportsSelection()) {
    clipboard->setMimeData(CopyOf(*content.data).release(), QClipboard::Selection);
  }
  clipboard->setMimeData(content.data.release(), QClipboard::Clipboard);
  ++pastes_;
}

// Sends nothing. It has to run before the key is sent, since the description and the end kind
// depend on where the focus is now.
InputEvents::Planned InputEvents::planKey(QWidget* top, const Key& key) {
  Planned planned;
  QString name = key.name;
  if (name.isEmpty()) {
    // A control character cannot be shown, so such a key is named by its code: Ctrl+C has the text
    // 0x03 and is logged as "Ctrl+C". Codes from 0x10000 up are no characters and become "?".
    name = key.text.isEmpty() || key.text[0].unicode() < 0x20
               ? QString(QChar(key.key < 0x10000 ? QChar(char16_t(key.key)) : QChar(u'?')))
               : Quoted(key.text);
  }
  planned.description = QStringLiteral("key ") + ModifierNames(key.modifiers) + name +
                        QStringLiteral(" in ") + Describe(FocusIn(top));
  // The probe is never delivered; it only asks Qt which standard shortcuts the key matches on this
  // platform. A plain Ctrl letter that happens to be the paste shortcut is thus classed like a
  // planned paste.
  QKeyEvent probe(QEvent::KeyPress, key.key, key.modifiers, key.text);
  if (probe.matches(QKeySequence::Paste)) {
    planned.keyEffect = KeyEffect::Pastes;
  } else if (probe.matches(QKeySequence::Undo) || probe.matches(QKeySequence::Redo)) {
    planned.keyEffect = KeyEffect::Restores;
  } else {
    // Also the class of keys that insert nothing, such as arrows.
    planned.keyEffect = KeyEffect::Types;
  }
  // Without the keypad flag, Enter on the keypad counts as Enter with no modifier.
  const Qt::KeyboardModifiers held = key.modifiers & ~Qt::KeypadModifier;
  const bool enterOrSpace =
      key.key == Qt::Key_Return || key.key == Qt::Key_Enter || key.key == Qt::Key_Space;
  // Tested before the default button, because a highlighted menu command gets the key first.
  if (enterOrSpace && MenuCommandUnderKeyboard(top)) {
    // The menu bar runs its highlighted command whatever modifier is held.
    planned.endKind = EndKind::KeyInMenu;
  } else if ((key.key == Qt::Key_Return || key.key == Qt::Key_Enter) && held == Qt::NoModifier) {
    const QWidget* focus = FocusIn(top);
    // Enter pressed in a field, or with no focus at all, goes to the default button. A focused
    // push button that is not the default takes the key itself, so no end is predicted.
    if (qobject_cast<const QPushButton*>(focus) == nullptr || IsDefaultButton(focus)) {
      planned.endKind = EndKind::Enter;
    }
  } else if ((key.key == Qt::Key_Return || key.key == Qt::Key_Enter) &&
             IsDefaultButton(FocusIn(top))) {
    // A focused button takes Enter with any modifier as a click.
    planned.endKind = EndKind::Enter;
  } else if (key.key == Qt::Key_Space && IsDefaultButton(FocusIn(top))) {
    // No modifier is tested here, so Shift+Space on the default button is predicted to end the
    // window too.
    planned.endKind = EndKind::SpaceOnButton;
  } else if (key.key == Qt::Key_X && held == Qt::ControlModifier) {
    // Only Ctrl alone counts; Ctrl+Shift+X predicts no end. The prediction is made for every
    // program, and whether it is allowed is decided by the program's designed ends.
    planned.endKind = EndKind::CtrlX;
  }
  return planned;
}

// Pressed and released as QTest does, the modifiers around the key; but each step may close a
// pop-up and delete its window (Alt closes a context menu), so the next goes only to a window
// that is still there. QTest's own click would send the key to the deleted window.
void InputEvents::runKey(QWidget* top, Qt::Key key, const QString& text,
                         Qt::KeyboardModifiers modifiers) {
  // Guarded because the lambda below may run after the window has gone; the remaining steps then
  // do nothing.
  const QPointer<QWindow> window(top->windowHandle());
  const auto send = [&window](bool press, Qt::Key code, Qt::KeyboardModifiers held,
                              const QString& typed) {
    if (!window.isNull()) QTest::simulateEvent(window.data(), press, code, held, typed, false);
  };
  constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
      {Qt::ShiftModifier, Qt::Key_Shift},
      {Qt::ControlModifier, Qt::Key_Control},
      {Qt::AltModifier, Qt::Key_Alt},
      {Qt::MetaModifier, Qt::Key_Meta},
  };
  Qt::KeyboardModifiers held;
  for (const auto& [modifier, modifierKey] : kModifierKeys) {
    if (!(modifiers & modifier)) continue;
    // A modifier's press carries only those already down, and its release further below still
    // carries the modifier itself. For Ctrl+Shift+A, Shift goes down with none held and Ctrl with
    // Shift held; then Ctrl comes up with both held and Shift with Shift alone.
    send(true, modifierKey, held, QString());
    held |= modifier;
  }
  // The key gets the full set of modifiers, including the keypad flag, which has no key in the
  // table and so is neither pressed nor released.
  send(true, key, modifiers, text);
  send(false, key, modifiers, text);
  // Released in the reverse order of pressing, so that the held set shrinks the way it grew.
  for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
    if (!(modifiers & it->first)) continue;
    send(false, it->second, held, QString());
    held &= ~it->first;
  }
}

InputEvents::Planned InputEvents::runRandomEvent(
    QWidget* top, const std::function<void(const Planned&)>& announce) {
  QWindow* window = top->windowHandle();
  const Kind kind = RandomKind(random_);
  Planned planned;
  switch (kind) {
    case kAltAlone: {
      planned.description = QStringLiteral("key Alt alone in ") + Describe(FocusIn(top));
      planned.keyEffect = KeyEffect::Types;
      announce(planned);
      // The press may close a pop-up and delete its window before the release.
      const QPointer<QWindow> alive(window);
      QTest::simulateEvent(window, true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
      if (!alive.isNull()) {
        // Alt is still down when its release is sent, so the event carries the modifier that the
        // press did not.
        QTest::simulateEvent(window, false, Qt::Key_Alt, Qt::AltModifier, QString(), false);
      }
      // The plan has no end kind, so a window that closes on Alt alone fails the run.
      return planned;
    }
    case kClickAnywhere:
    case kClickControl:
    case kDoubleClick:
    case kRightClick: {
      QWidget* control = nullptr;
      const QPoint pos =
          kind == kClickAnywhere ? randomPointAnywhere(top) : randomPointIn(top, &control);
      const Qt::MouseButton button = kind == kRightClick ? Qt::RightButton : Qt::LeftButton;
      Qt::KeyboardModifiers modifiers = Qt::NoModifier;
      if (random_.percent(5)) modifiers = Qt::ShiftModifier;
      planned.description = QStringLiteral("%1%2 %3click at (%4,%5) on %6")
                                .arg(ModifierNames(modifiers), ButtonName(button),
                                     kind == kDoubleClick ? QStringLiteral("double ") : QString())
                                .arg(pos.x())
                                .arg(pos.y())
                                .arg(Describe(top->childAt(pos)));
      // Worked out before the click, while the widget under the point is still there. A right
      // click is given no end kind.
      if (button == Qt::LeftButton) planned.endKind = ClickEndKind(top, pos);
      announce(planned);
      if (kind == kDoubleClick) {
        QTest::mouseDClick(window, button, modifiers, pos);
      } else {
        QTest::mouseClick(window, button, modifiers, pos);
      }
      return planned;
    }
    case kPasteCtrlV:
    case kPasteShiftInsert: {
      QString clipboard;
      // The clipboard is filled before the key is planned and sent, so that the paste finds the
      // new content and the log line can name it.
      setRandomClipboard(&clipboard);
      const bool ctrlV = kind == kPasteCtrlV;
      const Key key =
          ctrlV ? Key{Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier, QStringLiteral("V")}
                : Key{Qt::Key_Insert, QString(), Qt::ShiftModifier, QStringLiteral("Insert")};
      planned = planKey(top, key);
      planned.description += QStringLiteral(", ") + clipboard;
      announce(planned);
      runKey(top, key.key, key.text, key.modifiers);
      return planned;
    }
    case kPasteMiddleClick: {
      QString clipboard;
      // Filled before the click for the same reason; the click reads the selection where there is
      // one.
      setRandomClipboard(&clipboard);
      QWidget* control = nullptr;
      const QPoint pos = randomPointIn(top, &control);
      planned.description = QStringLiteral("middle click at (%1,%2) on %3, %4")
                                .arg(pos.x())
                                .arg(pos.y())
                                .arg(Describe(top->childAt(pos)), clipboard);
      announce(planned);
      QTest::mouseClick(window, Qt::MiddleButton, Qt::NoModifier, pos);
      return planned;
    }
    case kDrop:
      // No drag is started while a pop-up is open. The event is not skipped but falls through to
      // the default case, where it becomes an Escape key.
      if (QApplication::activePopupWidget() == nullptr) {
        drop(top, &planned, announce);
        return planned;
      }
      [[fallthrough]];
    default: {
      // kDrop gets here only by that fall-through, so it is replaced by kEscape before randomKey
      // sees it.
      const Key key = randomKey(kind == kDrop ? kEscape : kind);
      planned = planKey(top, key);
      announce(planned);
      runKey(top, key.key, key.text, key.modifiers);
      return planned;
    }
  }
}

// A drag that enters the window over a control, moves a little and is dropped there, or leaves
// when no one takes it, as the window system delivers it.
void InputEvents::drop(QWidget* top, Planned* planned,
                       const std::function<void(const Planned&)>& announce) {
  QWidget* control = nullptr;
  const QPoint enter = randomPointIn(top, &control);
  // Up to three pixels either way, kept inside the window: an x of 1 moved by -3 becomes 0.
  const QPoint move(std::clamp(enter.x() + random_.between(-3, 3), 0, top->width() - 1),
                    std::clamp(enter.y() + random_.between(-3, 3), 0, top->height() - 1));
  // The drag events below hold a bare pointer to this data, so it has to live until the last of
  // them has been handled.
  const RandomContent content = RandomMimeContent(random_, marks_, false);
  const std::vector<Qt::DropActions> actionSets{Qt::CopyAction, Qt::MoveAction,
                                                Qt::CopyAction | Qt::MoveAction, Qt::LinkAction};
  const Qt::DropActions actions = random_.pick(actionSets);
  // No modifier is listed twice, so it makes up half of the picks.
  const std::vector<Qt::KeyboardModifiers> held{Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier,
                                                Qt::ShiftModifier};
  const Qt::KeyboardModifiers modifiers = random_.pick(held);
  planned->description = QStringLiteral("drop %1 at (%2,%3) on %4")
                             .arg(content.description)
                             .arg(move.x())
                             .arg(move.y())
                             .arg(Describe(top->childAt(move)));
  announce(*planned);
  ++drops_;
  QPointer<QWindow> window = top->windowHandle();
  QDragEnterEvent enterEvent(enter, actions, content.data.get(), Qt::LeftButton, modifiers);
  QCoreApplication::sendEvent(window, &enterEvent);
  // A handler may have deleted the window, and the rest of the drag then has no receiver. The drop
  // is still counted, as its counter went up before the first event.
  if (window.isNull()) return;
  QDragMoveEvent moveEvent(move, actions, content.data.get(), Qt::LeftButton, modifiers);
  QCoreApplication::sendEvent(window, &moveEvent);
  if (window.isNull()) return;
  // The answer to the move decides, not the answer to the enter. The target gets either a drop or
  // a leave, never both, which ends the drag for it in both cases.
  if (moveEvent.isAccepted() && moveEvent.dropAction() != Qt::IgnoreAction) {
    // Counted before the drop is delivered, so the figure means drags whose move was accepted.
    ++acceptedDrops_;
    QDropEvent dropEvent(move, actions, content.data.get(), Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(window, &dropEvent);
  } else {
    QDragLeaveEvent leaveEvent;
    QCoreApplication::sendEvent(window, &leaveEvent);
  }
  // Lets work that the drop queued finish inside this event, so that the caller's checks see its
  // result. A step timer that fires here returns at once, because this loop level is marked busy.
  QCoreApplication::processEvents();
}

InputEvents::Planned InputEvents::runDialogClose(
    QWidget* dialog, const std::function<void(const Planned&)>& announce) {
  Planned planned;
  auto* box = qobject_cast<QMessageBox*>(dialog);
  if (box == nullptr) {
    planned.description =
        QStringLiteral("close ") + Describe(dialog) + QStringLiteral(" from its title bar");
    announce(planned);
    // A dialog may refuse to close. The caller then asks again on later events and fails the run
    // after 40 attempts beyond the dialog's limit.
    dialog->close();
    return planned;
  }
  // The three keys and the click are equally likely, so a box that ignores one of them still gets
  // the others on later attempts.
  switch (random_.below(4)) {
    case 0:
      planned.description = QStringLiteral("key Return in the message box");
      announce(planned);
      runKey(dialog, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
      break;
    case 1:
      planned.description = QStringLiteral("key Escape in the message box");
      announce(planned);
      runKey(dialog, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
      break;
    case 2:
      planned.description = QStringLiteral("key Space in the message box");
      announce(planned);
      runKey(dialog, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
      break;
    default: {
      // The first button is the one clicked; a box without buttons is closed like other dialogs.
      QAbstractButton* ok = box->buttons().isEmpty() ? nullptr : box->buttons().front();
      if (ok == nullptr) {
        planned.description = QStringLiteral("close the message box from its title bar");
        announce(planned);
        box->close();
        break;
      }
      // The click is sent to the box's window, so the button's centre has to be given in the box's
      // coordinates.
      const QPoint pos = ok->mapTo(box, ok->rect().center());
      planned.description = QStringLiteral("left click on the message box's ") + Describe(ok);
      announce(planned);
      QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
      break;
    }
  }
  // No end kind is set on these paths, so a main window that vanishes while a dialog is being
  // closed counts as a failure.
  return planned;
}

}  // namespace monkey
