// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "AboutBox.h"
#include "HelpHint.h"
#include "HelpViewer.h"
#include "MenuTable.h"
#include "SystemCalculator.h"
#include "Twips.h"
#include "batch/Calculators.h"
#include "benefits/ResetAll.h"
#include "calculators/CalculatorList.h"
#include "payroll/PayrollRunWindow.h"
#include "printing/ReportPreview.h"
#include "printing/SharedPrinter.h"
#include "stores/ProgramPaths.h"
#include "widgets/CalculatorWindow.h"
#include "widgets/ChildWindow.h"
#include "widgets/KeyboardPanel.h"
#include "widgets/Messages.h"
#include "widgets/WaitCursor.h"
#include "widgets/WorkingWindow.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTime>

#include <algorithm>

namespace {

// A window that asks for its own title-bar buttons gets them; others get the frame's usual ones.
Qt::WindowFlags FrameFlagsFor(const QWidget* window)
{
    // The type bits are masked out so that only the hints are compared and passed on. Without
    // CustomizeWindowHint the flags are empty, which leaves the choice of frame to Qt.
    const Qt::WindowFlags hints = window->windowFlags() & ~Qt::WindowType_Mask;
    return hints.testFlag(Qt::CustomizeWindowHint) ? Qt::SubWindow | hints : Qt::WindowFlags();
}

// A window of fixed size gets a frame of fixed size that fits it.
void FitFrame(QMdiSubWindow* frame)
{
    QWidget* window = frame->widget();
    if (QLayout* layout = window->layout())
        layout->activate();  // a layout of fixed size sets the window's limits
    // Equal limits are the mark of a fixed size; the frame of a window that can be resized is left
    // as it is.
    if (window->minimumSize() == window->maximumSize()) {
        frame->adjustSize();
        frame->setFixedSize(frame->size());
    }
}

// The calculators by their places in the menus ("TaxCalcs - Monthly"), in the menus' order.
QList<PayrollCalculator> PayrollCalculators()
{
    QList<PayrollCalculator> choices;
    QString heading;
    for (const MenuRow& row : MainMenuRows()) {
        // The heading is remembered for the items that follow it, so this depends on the rows
        // being in menu order.
        if (row.kind == MenuRow::Heading)
            heading = QString(row.caption).remove(u'&');
        if (row.window.isEmpty())
            continue;
        const CalculatorEntry* entry = FindCalculatorWindow(row.window.toStdString());
        // Either lookup can come back empty, and the row is then left out of the choices.
        const Calculator* calculator = entry ? FindCalculator(entry->description().name) : nullptr;
        if (!calculator)
            continue;
        const QString item = QString(row.caption).remove(u'&');
        // An item on the menu bar itself stands under no heading, so its own caption is the whole
        // name.
        choices.append({row.kind == MenuRow::TopLevelItem ? item : heading + QStringLiteral(" - ") + item, row.window, calculator,
                        entry->afrikaansPrintout});
    }
    return choices;
}

// ResetAll with the hourglass showing while it runs.
void ResetBenefitValues()
{
    WaitCursor hourglass;
    ResetAll();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), mdiArea_(new QMdiArea(this)), calculatorCandidates_(DefaultCalculatorPrograms())
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Tavrin 2011"));
    resize(Twips(9450), Twips(7665));
    mdiArea_->setBackground(QColor(0xC0, 0xC0, 0xC0));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    createActions();
    // Installed on the application, because the filter has to see a key before the widget with the
    // focus or the menu bar's shortcuts use it.
    qApp->installEventFilter(this);
    // The Working window shows the working of whichever calculator window is active.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // sub is null when no window is active, and the cast gives null for windows that are not
        // calculators, the Working window among them. In both cases the Working window keeps the
        // calculator it was following.
        if (auto* calculator = sub ? qobject_cast<CalculatorWindow*>(sub->widget()) : nullptr; calculator && workingWindow_)
            workingWindow_->follow(calculator);
    });

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // Lets F1 work in the program's other top-level windows too, which the report viewer test
    // below relies on.
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        // A report viewer is a window of its own, in front of the calculator that opened it.
        if (auto* viewer = qobject_cast<ReportPreview*>(QApplication::activeWindow())) {
            showHelpTopic(viewer->objectName());
            return;
        }
        QMdiSubWindow* active = mdiArea_->activeSubWindow();
        // The object name of a window doubles as its help topic; with no active child the main
        // window's own name is used.
        showHelpTopic(active && active->widget() ? active->widget()->objectName() : objectName());
    });
}

MainWindow::~MainWindow()
{
    // The viewer is created without a parent, so Qt does not delete it along with this window.
    delete helpViewer_;
}

void MainWindow::createActions()
{
    // Null until the first heading, so the table has to begin a menu before it lists separators or
    // items for it.
    QMenu* menu = nullptr;
    for (const MenuRow& row : MainMenuRows()) {
        QAction* action = nullptr;
        switch (row.kind) {
        case MenuRow::Heading:
            menu = menuBar()->addMenu(row.caption);
            menu->setObjectName(row.name);
            continue;
        case MenuRow::Separator: action = menu->addSeparator(); break;
        case MenuRow::Item: action = menu->addAction(row.caption); break;
        case MenuRow::TopLevelItem: action = menuBar()->addAction(row.caption); break;
        }
        action->setObjectName(row.name);
        if (!row.window.isEmpty()) {
            // Stays disabled until registerCalculator brings a factory for this window. The map
            // built here is how it finds the action.
            action->setEnabled(false);
            actionsByWindow_.insert(row.window, action);
            connect(action, &QAction::triggered, this,
                    [this, window = row.window, cascades = row.cascades] { openMenuWindow(window, cascades); });
        }
    }
    // Finds actions by the object names given in the loop above, so it has to come after it. Each
    // name used here must be in the menu table: findChild gives null for one that is not.
    auto on = [this](const char* name, auto slot) { connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, slot); };
    on("mnuNew", &MainWindow::initialiseAll);
    on("mnuPrinterSet", &MainWindow::printerSetup);
    on("mnuExit", &MainWindow::close);
    on("mnuPayrollRun", &MainWindow::showPayrollRun);
    on("mnuMSCalculator", &MainWindow::startCalculator);
    on("mnuContents", &MainWindow::showHelpContents);
    on("mnuAbout", &MainWindow::showAbout);
    on("mnuWorking", &MainWindow::showWorking);
    QAction* working = findChild<QAction*>(QStringLiteral("mnuWorking"));
    working->setShortcut(QKeySequence(Qt::Key_F2));
    // F2 works while another of the program's windows is active, as F1 does.
    working->setShortcutContext(Qt::ApplicationShortcut);
}

void MainWindow::showWorking()
{
    // Taken before the Working window is activated below, when that window would itself be the
    // active one.
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    auto* calculator = active ? qobject_cast<CalculatorWindow*>(active->widget()) : nullptr;
    if (!workingWindow_) {
        workingWindow_ = new WorkingWindow;
        workingWindow_->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* sub = mdiArea_->addSubWindow(workingWindow_);
        CloseFrameWithWindow(sub);
        sub->setWindowIcon(windowIcon());
        // Inside the main window, whatever its size.
        const QSize room = mdiArea_->viewport()->size();
        // At least the designed size, more if the contents ask for it, and then cut to the room
        // there is.
        const QSize wanted = sub->sizeHint().expandedTo(QSize(Twips(11400), Twips(6600)));
        sub->resize(std::min(wanted.width(), room.width()), std::min(wanted.height(), room.height()));
        // Bottom right, away from the top left corner where cascade starts placing windows.
        sub->move(room.width() - sub->width(), room.height() - sub->height());
    }
    if (calculator)
        workingWindow_->follow(calculator);
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(workingWindow_->parentWidget());
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
}

QWidget* MainWindow::showPayrollRun()
{
    // One payroll window at a time: an open one is restored and brought forward, with its contents
    // kept.
    if (QMdiSubWindow* open = subWindowOf(QStringLiteral("frmPayrollRun"))) {
        open->showNormal();
        mdiArea_->setActiveSubWindow(open);
        open->raise();
        return open->widget();
    }
    // The window opens calculators through this callback, so they appear in this main window and
    // an open one is reused.
    auto* window = new PayrollRunWindow(PayrollCalculators(), [this](const QString& name) { return openCalculator(name); });
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
    CloseFrameWithWindow(sub);
    sub->setWindowIcon(windowIcon());
    // The whole client area, so the table shows as many employees as it can, wholly in view.
    sub->resize(mdiArea_->viewport()->size());
    sub->move(0, 0);
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return window;
}

void MainWindow::registerCalculator(const QString& windowName, WindowFactory factory)
{
    factories_.insert(windowName, std::move(factory));
    // Null when no menu row names this window. The factory is kept all the same, and
    // openCalculator can use it.
    if (QAction* action = actionsByWindow_.value(windowName))
        action->setEnabled(true);
}

void MainWindow::startUp(const QTime& now)
{
    // Sized first, because the centring below is worked out from the size.
    fitClientArea();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.x() + (screen.width() - frameGeometry().width()) / 2, screen.y() + (screen.height() - frameGeometry().height()) / 2);
    // Set before show, since the move event that comes with framing may already call
    // keepFrameOnScreen.
    awaitingFrame_ = true;
    show();
    // Gives the window manager's answer a chance to arrive before the frame is checked. If the
    // frame comes later, moveEvent makes the check instead.
    QApplication::processEvents();
    keepFrameOnScreen();

    helpFilePath_ = HelpFilePath();
    ResetBenefitValues();
    if (ReadViewAbout()) {
        WaitCursor hourglass;
        QMdiSubWindow* about = aboutSubWindow();
        showChildAt(about, centredQuarterDown(about));
    }
    // The hint appears when the minute is a multiple of five: at 10:35 it shows, at 10:36 it does
    // not.
    if (now.minute() % 5 == 0) {
        QMdiSubWindow* hint = addFixedChild(new HelpHint);
        showChildAt(hint, centredQuarterDown(hint));
    }
}

QMdiSubWindow* MainWindow::subWindowOf(const QString& windowName) const
{
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        // A closed window may wait for its deletion a moment longer: it no longer counts.
        if (sub->widget() && sub->widget()->objectName() == windowName && !sub->isHidden())
            return sub;
    }
    return nullptr;
}

QWidget* MainWindow::findCalculator(const QString& windowName) const
{
    QMdiSubWindow* sub = subWindowOf(windowName);
    return sub ? sub->widget() : nullptr;
}

QWidget* MainWindow::openCalculator(const QString& windowName)
{
    // Each calculator is open at most once. showNormal also brings back a minimised window before
    // it is activated.
    if (QMdiSubWindow* open = subWindowOf(windowName)) {
        open->showNormal();
        mdiArea_->setActiveSubWindow(open);
        open->raise();
        return open->widget();
    }
    const WindowFactory factory = factories_.value(windowName);
    // A name that was never registered gives an empty factory, and the caller gets null instead of
    // a window.
    if (!factory)
        return nullptr;
    QWidget* window = factory();
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = mdiArea_->addSubWindow(window, FrameFlagsFor(window));
    FitFrame(sub);
    CloseFrameWithWindow(sub);
    sub->setWindowIcon(windowIcon());
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return window;
}

QSize MainWindow::largestCalculatorFrame() const
{
    // Measuring is not opening: what a window would say while it starts (a settings database
    // that cannot be read, say) it says when the user opens it.
    const Messages::Handler shown = Messages::SetHandler(
        [](QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) { return QMessageBox::Ok; });
    QSize largest;
    QWidget holder;  // a frame of its own, with no parent, would have no title bar
    for (const WindowFactory& factory : factories_) {
        QWidget* window = factory();
        auto* frame = new QMdiSubWindow(&holder, FrameFlagsFor(window));
        frame->setWidget(window);
        frame->ensurePolished();  // measured in the style and fonts it is shown in
        FitFrame(frame);
        // Widths and heights are compared separately, so frames of 400 by 300 and 300 by 500 give
        // 400 by 500, which need not be the size of any one window.
        largest = largest.expandedTo(frame->sizeHint().expandedTo(frame->minimumSize()));
        // The frame owns the window set in it, so both go here and no more than one trial window
        // exists at a time.
        delete frame;
    }
    // Has to be reached on every path: a return before this line would leave the program's
    // messages silenced.
    Messages::SetHandler(shown);
    // Still an invalid size when no factory is registered, which fitClientArea tests for.
    return largest;
}

void MainWindow::fitClientArea()
{
    const QSize designed(Twips(9450), Twips(7665));
    QSize wanted = designed;
    if (const QSize largest = largestCalculatorFrame(); largest.isValid()) {
        const int border = 2 * mdiArea_->frameWidth();
        const QSize around(border, border + menuBar()->sizeHint().height());
        // Room for two windows ahead of it in a cascade: two others, or the About box and
        // the start-up hint.
        const QSize cascaded(2 * cascadeStep(), 2 * cascadeStep());
        // With a largest frame of 700 by 600, an area border of 1 on each side, a menu bar of 22
        // and a title bar of 24, this asks for 700 + 2 + 48 = 750 by 600 + 24 + 48 = 672. The
        // designed size remains the lower limit.
        wanted = wanted.expandedTo(largest + around + cascaded);
    }
    // On a smaller screen the client area scrolls.
    const QSize decoration = frameGeometry().size() - size();
    // The window's own decoration is taken off the screen's size, because resize sets the size
    // without the frame.
    resize(wanted.boundedTo(screen()->availableGeometry().size() - decoration));
}

void MainWindow::keepFrameOnScreen()
{
    // The frame's border and title are known only once the window manager has framed the window.
    if (!awaitingFrame_ || frameGeometry() == geometry())
        return;
    // Done once only: later moves also come through moveEvent, and the user's placing of the
    // window must not be undone.
    awaitingFrame_ = false;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (screen.contains(frameGeometry()))
        return;
    // Shrinks the contents by what the frame takes up, so that frame and contents together fit.
    // The centring after it uses the new size.
    resize(size().boundedTo(screen.size() - (frameGeometry().size() - size())));
    move(screen.x() + (screen.width() - frameGeometry().width()) / 2, screen.y() + (screen.height() - frameGeometry().height()) / 2);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    keepFrameOnScreen();  // framing moves the window into its frame
}

void MainWindow::openMenuWindow(const QString& windowName, bool cascades)
{
    WaitCursor hourglass;
    openCalculator(windowName);
    // Comes after the opening, so that the new window takes its place in the cascade.
    if (cascades)
        cascade();
}

int MainWindow::cascadeStep() const
{
    QStyleOptionTitleBar titleBar;
    titleBar.initFrom(mdiArea_);
    // One title bar's height, so each window in a cascade leaves the title of the one behind it
    // visible.
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, mdiArea_);
}

void MainWindow::cascade()
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized() && !sub->isMaximized())
            windows << sub;
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    // The active window moves to the end of the list and so ends up in front. If it is null,
    // minimised or maximised it is not in the list, and nothing is added.
    if (windows.removeOne(active))
        windows << active;
    // The area's size as it would be without scroll bars, so bars showing now do not narrow the
    // cascade.
    const QSize room = mdiArea_->maximumViewportSize();
    const int step = cascadeStep();
    QPoint corner(0, 0);
    for (QMdiSubWindow* sub : windows) {
        // The inner limit keeps the right and bottom edges in view, the outer one the top left
        // corner. In a room 800 wide a window of 700 due at 120 goes to 100, and one of 900 goes
        // to 0, since 800 - 900 is negative.
        sub->move(std::max(0, std::min(corner.x(), room.width() - sub->width())),
                  std::max(0, std::min(corner.y(), room.height() - sub->height())));
        sub->raise();
        corner += QPoint(step, step);
    }
    if (active)
        mdiArea_->setActiveSubWindow(active);
}

void MainWindow::initialiseAll()
{
    ResetBenefitValues();
    for (const QString& name : CalculatorCloseOrder()) {
        // Names without an open window are passed over.
        if (QMdiSubWindow* sub = subWindowOf(name))
            sub->close();
    }
}

QMdiSubWindow* MainWindow::addFixedChild(QWidget* child)
{
    child->setAttribute(Qt::WA_DeleteOnClose);
    // The close button needs the system menu; the hint has neither.
    const Qt::WindowFlags closeButton = child->objectName() == QLatin1String("frmF1") ? Qt::WindowFlags()
                                                                                      : Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // CustomizeWindowHint turns off Qt's default title bar, so only the parts named here appear.
    QMdiSubWindow* sub = mdiArea_->addSubWindow(child, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | closeButton);
    CloseFrameWithWindow(sub);
    sub->setWindowIcon(windowIcon());
    sub->adjustSize();
    // Fixed at the size adjustSize has just given it, so the order of these two steps matters.
    sub->setFixedSize(sub->size());
    return sub;
}

QMdiSubWindow* MainWindow::aboutSubWindow()
{
    QMdiSubWindow* sub = subWindowOf(QStringLiteral("frmAbout"));
    return sub ? sub : addFixedChild(new AboutBox);
}

QPoint MainWindow::centredQuarterDown(const QWidget* child) const
{
    // Half the spare width to the left and a quarter of the spare height above: a child of 400 by
    // 200 in a window of 800 by 600 goes to (200, 100).
    return {(width() - child->width()) / 2, (height() - child->height()) / 4};
}

void MainWindow::showChildAt(QMdiSubWindow* sub, const QPoint& position)
{
    sub->move(position);
    sub->show();
    sub->raise();
    mdiArea_->setActiveSubWindow(sub);
}

void MainWindow::showAbout()
{
    showChildAt(aboutSubWindow(), QPoint(Twips(100), Twips(100)));
}

void MainWindow::showHelpContents()
{
    if (helpFilePath_.isEmpty()) {
        Messages::Show(this, QMessageBox::Information, windowTitle(),
                       QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
        return;
    }
    showHelpTopic({});
}

void MainWindow::showHelpTopic(const QString& topic)
{
    // Without a help file F1 does nothing; only the menu's Contents command tells the user, before
    // it gets here.
    if (helpFilePath_.isEmpty())
        return;
    // Made on first use and then kept. Having no parent makes it a window of its own, which is why
    // the destructor and closeEvent deal with it separately.
    if (!helpViewer_)
        helpViewer_ = new HelpViewer;
    const QString error = helpViewer_->open(helpFilePath_, topic);
    if (!error.isEmpty()) {
        Messages::Show(this, QMessageBox::Critical, Messages::ProgramTitle, error);
        return;
    }
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

void MainWindow::startCalculator()
{
    if (!StartSystemCalculator(calculatorCandidates_))
        Messages::Show(this, QMessageBox::Critical, Messages::ProgramTitle,
                       QStringLiteral("The Microsoft Calculator is not installed or in the Windows directory"));
}

void MainWindow::printerSetup()
{
    // Whatever the dialog cannot do (no printer, say) is ignored.
    ChoosePrinter(this);
}

// The active calculator window's own access keys come before the menu bar's: Alt+C presses
// "&Calculate" there rather than opening "&Car Calculations"; an open panel's come first.
QAbstractButton* MainWindow::activeChildButtonFor(const QKeyEvent* key) const
{
    // Only Alt with a letter counts, so Alt+Shift+C passes through. The keypad flag is ignored.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
        return nullptr;
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    // The filter sees the keys of the whole application, so keys typed in another top-level window
    // must be left alone.
    if (!active || !active->widget() || !isActiveWindow())
        return nullptr;
    return AccessKeyButton(active->widget(), QKeySequence(Qt::AltModifier | Qt::Key(key->key())));
}

QAction* MainWindow::sharedAccessKeyMenu(const QKeyEvent* key) const
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
        return nullptr;
    const QList<QAction*> bar = menuBar()->actions();
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The menu open or highlighted now, from which the search for the next one goes on.
    QAction* open = popup ? popup->menuAction() : menuBar()->activeAction();
    if (popup ? !bar.contains(open) : !isActiveWindow())
        return nullptr;  // the key is another window's
    const QKeySequence pressed(Qt::AltModifier | Qt::Key(key->key()));
    QList<QAction*> sharing;
    for (QAction* action : bar)
        if (action->isVisible() && action->isEnabled() && QKeySequence::mnemonic(action->text()) == pressed)
            sharing << action;
    // A letter used by a single menu is left to Qt's own handling.
    if (sharing.size() < 2)
        return nullptr;
    const qsizetype at = sharing.indexOf(open);
    // Repeated presses go round the menus that share the letter. With three of them the last, at
    // index 2, leads to (2 + 1) % 3 = 0, the first; with none of them open the first is taken.
    return at < 0 ? sharing.first() : sharing.at((at + 1) % sharing.size());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride before it tries shortcuts, and a KeyPress follows if that is
    // accepted. Both are matched alike here, but only the KeyPress acts, so one press works once.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tested before the menus, so a button of the active child wins when both use the letter.
        if (QAbstractButton* button = activeChildButtonFor(key)) {
            if (event->type() == QEvent::ShortcutOverride) {
                key->accept();  // deliver it as a key press, not as the menu's shortcut
                return false;
            }
            // Moving the focus first lets the field being left handle its loss of focus before the
            // click runs. Buttons that Tab does not reach leave the focus where it is.
            if (button->focusPolicy() & Qt::TabFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
        if (QAction* menu = sharedAccessKeyMenu(key)) {
            if (event->type() == QEvent::ShortcutOverride) {
                key->accept();  // a key press, which opens the menu, not the menus' shortcuts in turn
                return false;
            }
            // The open menu is closed before the next one opens.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            // An item placed directly on the menu bar has no menu to open, so it is triggered
            // instead.
            if (menu->menu())
                menuBar()->setActiveAction(menu);
            else
                menu->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    mdiArea_->closeAllSubWindows();
    // The help viewer is a separate top-level window and would otherwise stay open after this one.
    if (helpViewer_)
        helpViewer_->close();
    // Accepted whatever the child windows did, so none of them can keep the main window open.
    event->accept();
}
