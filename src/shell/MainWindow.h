// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;
class QTime;
class HelpViewer;
class WorkingWindow;

// MDIForm1: the frame every calculator window lives in, with the menus and start-up.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Creates a calculator window; the window carries its given name as its object name.
    using WindowFactory = std::function<QWidget*()>;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // A calculator's menu item stays disabled until its window is registered.
    void registerCalculator(const QString& windowName, WindowFactory factory);

    // The start-up sequence; `now` decides whether the help hint shows.
    void startUp(const QTime& now);

    QWidget* openCalculator(const QString& windowName);
    QWidget* findCalculator(const QString& windowName) const;
    void initialiseAll();

    void showAbout();
    void showHelpContents();
    void showHelpTopic(const QString& topic);
    void startCalculator();
    // The payroll run's window, opened once: a second choice brings it to the front.
    QWidget* showPayrollRun();
    // The Working window (F2), following the active calculator window.
    void showWorking();

    QMdiArea* mdiArea() const { return mdiArea_; }
    QString helpFilePath() const { return helpFilePath_; }
    void setHelpFilePath(const QString& path) { helpFilePath_ = path; }
    void setCalculatorCandidates(const QStringList& programs) { calculatorCandidates_ = programs; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    // The largest calculator window with its frame, each at its natural size.
    QSize largestCalculatorFrame() const;
    // Large enough for the largest calculator window, within the screen.
    void fitClientArea();
    // Smaller, and in the middle, where the framed window does not fit the screen.
    void keepFrameOnScreen();
    void openMenuWindow(const QString& windowName, bool cascades);
    // How far each window of a cascade lies right of and below the one behind it.
    int cascadeStep() const;
    // The shown child windows in a cascade, the active one in front: each a step from the one
    // behind it, but moved back inside the client area where it would reach past it.
    void cascade();
    QMdiSubWindow* subWindowOf(const QString& windowName) const;
    QMdiSubWindow* addFixedChild(QWidget* child);
    QMdiSubWindow* aboutSubWindow();
    QPoint centredQuarterDown(const QWidget* child) const;
    void showChildAt(QMdiSubWindow* sub, const QPoint& position);
    void printerSetup();
    QAbstractButton* activeChildButtonFor(const QKeyEvent* key) const;
    // The menu of the bar an access key that several of them share opens: pressed afresh the
    // first with that letter, pressed while one of them is open the next (Qt's shortcuts would
    // take them in turn whatever is open). Null for a key no two menus share.
    QAction* sharedAccessKeyMenu(const QKeyEvent* key) const;

    QMdiArea* mdiArea_;
    QHash<QString, WindowFactory> factories_;
    QHash<QString, QAction*> actionsByWindow_;
    QString helpFilePath_;
    QStringList calculatorCandidates_;
    QPointer<HelpViewer> helpViewer_;
    QPointer<WorkingWindow> workingWindow_;
    bool awaitingFrame_ = false;  // shown, but the window manager has not framed it yet
};
