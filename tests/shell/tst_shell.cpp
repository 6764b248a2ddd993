// SPDX-License-Identifier: MIT
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "shared/about/label_3d.h"
#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "shared/shell/error_text.h"
#include "shared/shell/main_window.h"
#include "shared/shell/program_title.h"
#include "shared/shell/startup.h"
#include "shared/text/text_settings.h"
#include "tests/support/message_box_closer.h"

namespace {

// Drives a real shell::MainWindow and shell::Application through key presses, clicks, focus
// changes and a full run of the event loop, and checks what a user would then see. Most cases use
// one fixture window, made hidden before each test or data row and destroyed after it. A case
// attaches its spies or changes the window first and then shows it, because the first show is
// itself under test. The cases of the run function make their own window, and the locale case
// starts this executable again as a child.
constexpr QSize kClientSize(240, 160);

// A small main window with the kinds of control the programs' windows hold.
class TestWindow : public shell::MainWindow {
 public:
  // The controls are children of the client area and are destroyed with the window. Those that
  // data tables refer to carry object names, because findChild looks them up by name.
  TestWindow() : shell::MainWindow(kClientSize) {
    setWindowTitle(QStringLiteral("Prøvevindue"));
    edit = new QLineEdit(client());
    edit->setObjectName(QStringLiteral("edit"));
    edit->setGeometry(8, 8, 100, 21);
    memo = new QPlainTextEdit(client());
    memo->setObjectName(QStringLiteral("memo"));
    memo->setGeometry(8, 40, 100, 60);
    okButton = new QPushButton(QStringLiteral("OK"), client());
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(120, 8, 75, 25);
    otherButton = new QPushButton(QStringLiteral("Beregn"), client());
    otherButton->setObjectName(QStringLiteral("otherButton"));
    otherButton->setGeometry(120, 40, 75, 25);
    failButton = new QPushButton(QStringLiteral("Fejl"), client());
    failButton->setGeometry(120, 72, 75, 25);
    closeAction = menuBar()->addAction(QStringLiteral("Afslut"));
    // Ctrl+X is also the cut key of both text controls, so this shortcut competes with them on
    // purpose. The shortcut tests depend on that clash.
    closeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    // The ampersand makes Alt+O the mnemonic of this menu bar entry, which the Alt+O rows press.
    aboutAction = menuBar()->addAction(QStringLiteral("&Om Zelmora...."));
    setDefaultButton(okButton);
    // Raised from a queued call, as the controls raise their refusals: only Qt Core frames lie
    // between the handler and the application object then, and they unwind cleanly.
    connect(failButton, &QPushButton::clicked, this, [this] {
      // The message is read when the queued call runs, not when the button is connected, so a test
      // can set failure at any time before the click.
      QMetaObject::invokeMethod(
          this, [this] { throw std::runtime_error(failure.toStdString()); }, Qt::QueuedConnection);
    });
  }

  QLineEdit* edit;
  QPlainTextEdit* memo;
  QPushButton* okButton;
  QPushButton* otherButton;
  QPushButton* failButton;
  QAction* closeAction;
  QAction* aboutAction;
  QString failure = QStringLiteral("Something failed");
};

// Calls back when the watched window is first shown, before it paints.
class ShowWatcher : public QObject {
 public:
  // Watching through an event filter leaves the window's own class unchanged. The callback runs
  // inside the show call itself, so it sees the window's state at exactly that moment.
  ShowWatcher(QWidget* window, std::function<void()> onShow) : onShow_(std::move(onShow)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && onShow_) {
      // The filter is removed and the callback emptied before it is called, so a second show, even
      // one caused by the callback, cannot run it again.
      watched->removeEventFilter(this);
      std::exchange(onShow_, nullptr)();
    }
    // False passes the event on, so the window handles its show as usual.
    return false;
  }

 private:
  std::function<void()> onShow_;
};

// What an error box showed before the watcher closed it with its OK button.
void ActivateAndWait(QWidget* window) {
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace

// QTest runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once for each row, with init and cleanup around every row.
class TestShell : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void titleFromTheProgramFile();
  void clientAreaBelowTheMenuBar();
  void enterRouting_data();
  void enterRouting();
  void escapeClosesNothing();
  void menuShortcutWinsOverTheFocusedControl_data();
  void menuShortcutWinsOverTheFocusedControl();
  void disabledMenuShortcutLeavesTheKeyToTheControl();
  void exceptionShowsTheErrorBox_data();
  void exceptionShowsTheErrorBox();
  void activatedOnFirstShow();
  void notActivatedWhenComingBackFromAnotherProgram();
  void activatedAfterTheAboutDialogCloses();
  void localeChangeKeepsTheTextSettings();
  void runShowsTheMainWindowWithTheAboutDialogHidden();
  void runSetsTheIconBeforeTheWindowShows();

 private:
  // Kept out of the slots section, since QTest would otherwise run it as a test of its own.
  void showFixture();
  std::unique_ptr<TestWindow> window_;
};

// The window stays hidden here, so that a test can connect a spy or disable a button before the
// first show.
void TestShell::init() {
  window_ = std::make_unique<TestWindow>();
}

// Runs after a failed test too, so no window with changed state or focus is left for the next one.
void TestShell::cleanup() {
  window_.reset();
}

// Waits for exposure and then for activation, because keys sent earlier would find no focused
// control.
void TestShell::showFixture() {
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  ActivateAndWait(window_.get());
}

// The application is created in main with std::nullopt, and its title must then equal the one made
// from the executable's path: tst_shell gives Tst_shell.
void TestShell::titleFromTheProgramFile() {
  QCOMPARE(shell::Application::title(), QStringLiteral("Tst_shell"));
  QCOMPARE(shell::Application::title(),
           shell::DefaultProgramTitle(QCoreApplication::applicationFilePath()));
}

void TestShell::clientAreaBelowTheMenuBar() {
  showFixture();
  // The requested size is that of the client area alone; the menu bar comes on top of it. With a
  // menu bar 22 pixels high, its bottom() is 21 and the client area starts at 22.
  QCOMPARE(window_->client()->size(), kClientSize);
  QVERIFY(window_->client()->geometry().top() >= window_->menuBar()->geometry().bottom());
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  QCOMPARE(window_->minimumSize(), window_->maximumSize());
  QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(!(window_->windowFlags() & Qt::WindowMinimizeButtonHint));
}

void TestShell::enterRouting_data() {
  // Rows name the control instead of pointing to it, because QTest builds the table before init
  // has made the window.
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("defaultEnabled");
  QTest::addColumn<int>("okClicks");
  QTest::addColumn<int>("otherClicks");
  QTest::addColumn<QString>("memoText");

  const Qt::KeyboardModifiers none;
  QTest::newRow("line edit, Enter: default button")
      << "edit" << int(Qt::Key_Return) << none << true << 1 << 0 << "";
  // The keypad's Enter has its own key code and carries the keypad modifier, yet must count as a
  // plain Enter, unlike the rows with Shift, Ctrl or Alt.
  QTest::newRow("line edit, keypad Enter: default button")
      << "edit" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << 1 << 0
      << "";
  QTest::newRow("line edit, Shift+Enter: nothing")
      << "edit" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << 0 << 0
      << "";
  QTest::newRow("line edit, Ctrl+Enter: nothing")
      << "edit" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << true << 0
      << 0 << "";
  QTest::newRow("line edit, Alt+Enter: nothing")
      << "edit" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << true << 0 << 0
      << "";
  QTest::newRow("line edit, disabled default button: nothing")
      << "edit" << int(Qt::Key_Return) << none << false << 0 << 0 << "";
  // A control that uses Enter itself keeps it: the memo gains one line break and no button is
  // clicked.
  QTest::newRow("plain text edit, Enter: new line")
      << "memo" << int(Qt::Key_Return) << none << true << 0 << 0 << "\n";
  QTest::newRow("other button focused, Enter: clicks itself")
      << "otherButton" << int(Qt::Key_Return) << none << true << 0 << 1 << "";
  // Guards against a double click, once by the focused button and once by the window's default
  // button routing.
  QTest::newRow("default button focused, Enter: clicks once")
      << "okButton" << int(Qt::Key_Return) << none << true << 1 << 0 << "";
}

void TestShell::enterRouting() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, defaultEnabled);
  QFETCH(int, okClicks);
  QFETCH(int, otherClicks);
  QFETCH(QString, memoText);

  window_->okButton->setEnabled(defaultEnabled);
  showFixture();
  auto* focused = window_->findChild<QWidget*>(focus);
  focused->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), focused);
  // The spies start only after the focus has settled, so they count nothing but the effect of the
  // key.
  QSignalSpy ok(window_->okButton, &QPushButton::clicked);
  QSignalSpy other(window_->otherButton, &QPushButton::clicked);

  // The key enters at the native window, not at the control, so the application has to find the
  // receiver as it does for a real key press.
  QTest::keyClick(window_->windowHandle(), Qt::Key(key), modifiers);

  QCOMPARE(ok.count(), okClicks);
  QCOMPARE(other.count(), otherClicks);
  QCOMPARE(window_->memo->toPlainText(), memoText);
  QVERIFY(window_->isVisible());
}

void TestShell::escapeClosesNothing() {
  showFixture();
  window_->edit->setText(QStringLiteral("12"));
  window_->edit->setFocus();
  QSignalSpy ok(window_->okButton, &QPushButton::clicked);
  QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
  QCOMPARE(ok.count(), 0);
  QVERIFY(window_->isVisible());
  QCOMPARE(window_->edit->text(), QStringLiteral("12"));
}

void TestShell::menuShortcutWinsOverTheFocusedControl_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("action");
  const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
  const Qt::KeyboardModifiers alt(Qt::AltModifier);
  QTest::newRow("line edit, Ctrl+X") << "edit" << int(Qt::Key_X) << ctrl << "closeAction";
  QTest::newRow("plain text edit, Ctrl+X") << "memo" << int(Qt::Key_X) << ctrl << "closeAction";
  QTest::newRow("line edit, Alt+O") << "edit" << int(Qt::Key_O) << alt << "aboutAction";
  QTest::newRow("plain text edit, Alt+O") << "memo" << int(Qt::Key_O) << alt << "aboutAction";
}

// Both controls hold a selected "abc" and the clipboard holds "before". If Ctrl+X reached the
// control as a cut, the text would become empty and the clipboard would change, so the checks
// detect a key that is handled twice as well as one that misses the menu.
void TestShell::menuShortcutWinsOverTheFocusedControl() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, action);
  showFixture();
  window_->edit->setText(QStringLiteral("abc"));
  window_->edit->selectAll();
  window_->memo->setPlainText(QStringLiteral("abc"));
  window_->memo->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("before"));
  window_->findChild<QWidget*>(focus)->setFocus();
  QAction* expected = action == "closeAction" ? window_->closeAction : window_->aboutAction;
  QSignalSpy chosen(expected, &QAction::triggered);

  QTest::keyClick(window_->windowHandle(), Qt::Key(key), modifiers);

  QCOMPARE(chosen.count(), 1);
  QCOMPARE(window_->edit->text(), QStringLiteral("abc"));
  QCOMPARE(window_->memo->toPlainText(), QStringLiteral("abc"));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

// The counterpart of the previous test: with the action disabled, Ctrl+X must cut the selected
// "abc", leaving the field empty and the text on the clipboard.
void TestShell::disabledMenuShortcutLeavesTheKeyToTheControl() {
  showFixture();
  window_->closeAction->setEnabled(false);
  window_->edit->setText(QStringLiteral("abc"));
  window_->edit->selectAll();
  window_->edit->setFocus();
  QSignalSpy chosen(window_->closeAction, &QAction::triggered);

  QTest::keyClick(window_->windowHandle(), Qt::Key_X, Qt::ControlModifier);

  QCOMPARE(chosen.count(), 0);
  QCOMPARE(window_->edit->text(), QString());
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
}

void TestShell::exceptionShowsTheErrorBox_data() {
  QTest::addColumn<QString>("message");
  QTest::newRow("Something failed") << "Something failed";
  QTest::newRow("masked field's refusal")
      << "Invalid input value.  Use escape key to abandon changes";
  QTest::newRow("ends with a full stop") << "Done.";
}

void TestShell::exceptionShowsTheErrorBox() {
  QFETCH(QString, message);
  showFixture();
  window_->failure = message;
  QSignalSpy activated(window_.get(), &shell::MainWindow::activated);

  // The second round shows that the application still catches exceptions after it has handled one.
  // Each round has its own closer, so a box seen in the first cannot satisfy the second.
  for (int round = 0; round < 2; ++round) {
    MessageBoxCloser closer;
    // The click only queues the throw. The exception is raised, and the box appears, once events
    // are processed.
    QTest::mouseClick(window_->failButton, Qt::LeftButton);
    QTRY_VERIFY(closer.seen.has_value());
    QCOMPARE(closer.seen->caption, shell::Application::title());
    QCOMPARE(closer.seen->text, shell::ErrorBoxText(message));
    QCOMPARE(closer.seen->icon, QMessageBox::Critical);
    QCOMPARE(closer.seen->buttonCount, 1);
  }
  // The program goes on, and the box did not count as another window of the program.
  QVERIFY(window_->isVisible());
  ActivateAndWait(window_.get());
  // The spy was connected after the first show, so zero means that closing the boxes did not raise
  // activated.
  QCOMPARE(activated.count(), 0);
}

void TestShell::activatedOnFirstShow() {
  // Connected before the show, since the signal belongs to the first activation and would
  // otherwise be missed.
  QSignalSpy activated(window_.get(), &shell::MainWindow::activated);
  showFixture();
  QTRY_COMPARE(activated.count(), 1);
}

void TestShell::notActivatedWhenComingBackFromAnotherProgram() {
  QSignalSpy activated(window_.get(), &shell::MainWindow::activated);
  showFixture();
  QTRY_COMPARE(activated.count(), 1);

  // A window that is none of the program's forms stands in for another program.
  QWindow elsewhere;
  elsewhere.resize(50, 50);
  elsewhere.show();
  elsewhere.requestActivate();
  QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
  // Makes sure the window really lost the activation; otherwise coming back to it would prove
  // nothing.
  QVERIFY(!window_->isActiveWindow());

  ActivateAndWait(window_.get());
  // Gives a signal that is still queued the chance to arrive, so that the count of 1 is not taken
  // too early.
  QApplication::processEvents();
  QCOMPARE(activated.count(), 1);
}

void TestShell::activatedAfterTheAboutDialogCloses() {
  shell::AttachAboutDialog(*window_, QStringLiteral("Skarvelin"));
  QDialog* dialog = shell::Application::instance()->aboutDialog();
  QVERIFY(dialog);
  QSignalSpy activated(window_.get(), &shell::MainWindow::activated);
  showFixture();
  QTRY_COMPARE(activated.count(), 1);

  bool dialogShown = false;
  // Set up before the dialog opens, because ShowAboutDialog returns only after it has closed. The
  // timer fires while the dialog is up, notes that it is visible and closes it.
  QTimer::singleShot(0, dialog, [&] {
    dialogShown = dialog->isVisible();
    dialog->close();
  });
  shell::ShowAboutDialog();
  QVERIFY(dialogShown);

  ActivateAndWait(window_.get());
  // One signal from the first show and one from the return from the dialog, which, unlike an error
  // box or another program's window, does count.
  QTRY_COMPARE(activated.count(), 2);
}

// The settings are read once, at start-up: Qt reads the system locale only then, and a notice of
// a change could only leave time fields and readers disagreeing about the marks. The test runs
// itself again in a child that starts with Finnish settings (all four differ from the defaults)
// and is told of a change to American ones (all four differ again) while its window is up.
void TestShell::localeChangeKeepsTheTextSettings() {
  constexpr char kChildVariable[] = "TST_SHELL_LOCALE_CHANGE_CHILD";
  // The variable separates the two roles: the child runs this branch and returns, while the parent
  // goes on to start it.
  if (qEnvironmentVariableIsSet(kChildVariable)) {
    const text::TextSettings& settings = shell::Application::instance()->textSettings();
    const auto settingsText = [&settings] {
      return QString::fromUcs4(&settings.DecimalMark, 1) +
             QString::fromUcs4(&settings.TimeMark, 1) + u' ' +
             QString::fromStdU32String(settings.AmDesignator) + u' ' +
             QString::fromStdU32String(settings.PmDesignator);
    };
    showFixture();
    // Decimal mark ",", time mark ".", then the two designators "ap." and "ip.", each after a
    // space.
    QCOMPARE(settingsText(), QStringLiteral(",. ap. ip."));
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(american);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(window_->locale(), american);  // the notice reached the window
    QCOMPARE(settingsText(), QStringLiteral(",. ap. ip."));
    return;
  }
#ifdef SUITE_TESTS_EMULATED
  QSKIP("qemu-user cannot start a child process; the native build runs this");
#endif
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LANG", "LANGUAGE", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME"}) {
    environment.remove(name);
  }
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("fi_FI.UTF-8"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // Passing this function's name makes the child run this test alone.
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(QTest::currentTestFunction())});
  QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
  const QString report = QString::fromUtf8(child.readAll());
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(report));
  // An exit code of 0 is not enough, because a skipped test gives it too; the child's report must
  // name this test as passed.
  QVERIFY2(
      report.contains(QStringLiteral("PASS   : TestShell::localeChangeKeepsTheTextSettings()")),
      qPrintable(report));
}

// Runs the program's event loop: it ends when the main window closes, and the about dialog
// exists hidden in between, owned by the main window.
void TestShell::runShowsTheMainWindowWithTheAboutDialogHidden() {
  auto* mainWindow = new TestWindow;
  bool aboutHidden = false;
  bool aboutOwnedByMain = false;
  bool mainShown = false;
  QString aboutTitle;
  // Fires once RunMainWindow processes events. Closing the window at its end is what lets that
  // call return, and the locals captured by reference are still alive then.
  QTimer::singleShot(0, mainWindow, [&] {
    mainShown = mainWindow->isVisible();
    const QDialog* dialog = shell::Application::instance()->aboutDialog();
    aboutHidden = dialog != nullptr && !dialog->isVisible();
    aboutOwnedByMain = dialog != nullptr && dialog->parentWidget() == mainWindow;
    if (dialog != nullptr)
      aboutTitle = dialog->findChild<about::Label3D*>(QStringLiteral("title"))->text();
    mainWindow->close();
  });
  shell::ProgramInfo info;
  info.aboutTitleWord = QStringLiteral("Skarvelin");
  info.desktopId = QStringLiteral("example.zelmora.Test");
  QCOMPARE(shell::RunMainWindow(*mainWindow, info), 0);
  delete mainWindow;

  QVERIFY(mainShown);
  QCOMPARE(QGuiApplication::desktopFileName(), info.desktopId);
  QVERIFY(aboutHidden);
  QVERIFY(aboutOwnedByMain);
  QCOMPARE(aboutTitle, QStringLiteral("\"Skarvelin\""));
  // Deleting the main window has deleted the dialog it owned, and the application must no longer
  // hand out a pointer to it.
  QCOMPARE(shell::Application::instance()->aboutDialog(), nullptr);
}

// The program's icon is the application's, and so every window's, before the main window first
// shows: a desktop never shows the window with a generic icon first.
void TestShell::runSetsTheIconBeforeTheWindowShows() {
  // One colour for each size, so the pixel checks below show which image was used. The icon
  // entries point into these vectors, which therefore outlive the run.
  std::vector<std::uint32_t> green16(16 * 16, qPremultiply(QColor(Qt::darkGreen).rgba()));
  std::vector<std::uint32_t> red32(32 * 32, qPremultiply(QColor(Qt::red).rgba()));
  // The application's icon is shared by all tests, so it is cleared before the run and again at
  // the end.
  QApplication::setWindowIcon(QIcon());

  auto* mainWindow = new TestWindow;
  QIcon iconAtFirstShow;
  ShowWatcher watcher(mainWindow, [&] {
    iconAtFirstShow = mainWindow->windowIcon();
    // Queued, because the show event comes while the window is still being shown; the close then
    // waits for the event loop.
    QMetaObject::invokeMethod(mainWindow, &QWidget::close, Qt::QueuedConnection);
  });
  shell::ProgramInfo info;
  info.aboutTitleWord = QStringLiteral("Skarvelin");
  info.icon = {{16, green16.data()}, {32, red32.data()}};
  QCOMPARE(shell::RunMainWindow(*mainWindow, info), 0);
  delete mainWindow;

  QCOMPARE(iconAtFirstShow.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
  QCOMPARE(iconAtFirstShow.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::darkGreen));
  // Pixel (20, 20) lies outside a 16 by 16 image, so only the 32 by 32 one can supply it.
  QCOMPARE(iconAtFirstShow.pixmap(32, 32).toImage().pixelColor(20, 20), QColor(Qt::red));
  QCOMPARE(QApplication::windowIcon().availableSizes(), iconAtFirstShow.availableSizes());
  QApplication::setWindowIcon(QIcon());
}

// A main of its own, because the tests need shell::Application in place of a plain QApplication.
// The application is declared first and so outlives the test object. The result is the number of
// failures, which the locale test checks in its child.
int main(int argc, char** argv) {
  shell::Application application(argc, argv, std::nullopt);
  TestShell test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_shell.moc"
