// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user sees it: on a real X server with a window manager, every window opened
// from its menu by mouse clicks, typed into, calculated, its panels opened, and closed by its
// "&OK". What is checked is what is on the screen: the frames inside the main window's client
// area, no caption or field cut off or lying on another, and no frame left behind. A
// screenshot of every window, panel and the report viewer is saved for a person to look at.

#include "calculators/CalculatorList.h"
#include "payroll/PayrollRunWindow.h"
#include "payroll/PayrollTable.h"
#include "printing/ReportPreview.h"
#include "shell/CalculatorRegistry.h"
#include "shell/MainWindow.h"
#include "stores/ProgramPaths.h"
#include "stores/SettingsStore.h"
#include "support/TestSupport.h"
#include "widgets/CalculatorWindow.h"
#include "widgets/NumberField.h"
#include "widgets/OpenFileDialog.h"
#include "widgets/SaveFileDialog.h"
#include "widgets/WorkingWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTime>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

namespace {

struct Keys {
    const char* field;
    const char* typed;
};

// What is typed into a window of the calculator list and what it then shows.
struct WindowCase {
    const char* window;
    QList<Keys> typed;
    const char* resultField;  // a figure the typed case gives
    const char* resultText;   // as shown; empty: any amount but 0
};

const QList<WindowCase>& Cases();

const WindowCase& CaseOf(const char* window)
{
    const auto found = std::find_if(Cases().begin(), Cases().end(), [&](const WindowCase& c) { return qstrcmp(c.window, window) == 0; });
    Q_ASSERT(found != Cases().end());
    return *found;
}

const QList<WindowCase>& Cases()
{
    static const QList<WindowCase> cases{
        {"frmTavrinMon", {{"numAge", "40"}, {"numNetMonSalReq", "10000"}, {"numCompCar", "200000"}}, "numOnceOff", "200000.00"},
        {"frmTavrinAnn", {{"numAge", "40"}, {"numNetMonSalReq", "120000"}}, "numGrossSal", ""},
        {"frmMorvelMon", {{"numAge", "40"}, {"numNetMonSalReq", "20000"}}, "numGrossSal", ""},
        {"frmMorvelAnn", {{"numAge", "40"}, {"numNetMonSalReq", "240000"}}, "numGrossSal", ""},
        {"frmAnnual", {{"silgEdit1", "40"}, {"silgEdit2", "200000"}}, nullptr, ""},
        {"frmMonthly", {{"silgEdit9", "40"}, {"silgEdit10", "20000"}}, "numMAns", ""},
        {"frmWeekly", {{"silgEdit14", "40"}, {"sidbEdit2", "5000"}}, nullptr, ""},
        {"frmDaily", {{"silgEdit23", "40"}, {"sidbEdit1", "1000"}}, nullptr, ""},
        {"frmCompCar", {{"silgEdit1", "200000"}, {"silgEdit3", "12"}}, nullptr, ""},
        {"frmCarAll1", {{"silgEdit1", "150000"}, {"silgEdit3", "35000"}, {"silgEdit4", "5000"}, {"silgEdit5", "10000"}}, "numDeductionClaim", "26576"},
        {"frmCarComparison", {{"silgEdit1", "300000"}, {"silgEdit3", "200000"}}, "silgEdit6", ""},
        {"frmCompHouse", {{"silgEdit1", "300000"}, {"silgEdit2", "5"}, {"silgEdit4", "12"}}, nullptr, ""},
    };
    return cases;
}

// A window's panels: the button that opens one and the button that closes it.
struct PanelButtons {
    const char* open;
    const char* close;
};
const PanelButtons PanelTour[] = {{"cmdSettings", "cmdSetupOK"}, {"cmdRAExpl", "cmdRAOK"}, {"cmdPrint", "cmdCancel"}};

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A command of the print service on a queue (cupsreject, cupsaccept, ...); as a guard, runs
// its command when it goes.
class QueueCommand {
public:
    QueueCommand(QString command, QString queue) : command_(std::move(command)), queue_(std::move(queue)) {}
    ~QueueCommand() { run(command_, queue_); }
    QueueCommand(const QueueCommand&) = delete;
    QueueCommand& operator=(const QueueCommand&) = delete;

    static bool run(const QString& command, const QString& queue)
    {
        QProcess process;
        process.start(command, {queue});
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

private:
    QString command_;
    QString queue_;
};

// How many windows of the X server bear the title, as xwininfo lists them; -1 when it cannot say.
int WindowsTitled(const QString& title)
{
    QProcess list;
    list.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!list.waitForFinished(10000) || list.exitCode() != 0)
        return -1;
    return int(QString::fromLocal8Bit(list.readAllStandardOutput()).count(u'"' + title + u'"'));
}

QString ScreensFolder()
{
    return QStringLiteral(TAVRIN_SCREENS_DIR);
}

// What the X server shows in that part of the screen.
QImage OnScreen(const QRect& global)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), global.width(), global.height()).toImage();
}

void SaveScreen(const QString& name, const QRect& global)
{
    const QString path = QDir(ScreensFolder()).filePath(name + QStringLiteral(".png"));
    if (!OnScreen(global).save(path))
        qWarning("could not save %s", qPrintable(path));
}

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

bool IsUnder(const QWidget* widget, const QWidget* ancestor)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

// The controls a user reads, inside `root` and outside every panel in `skipped`.
QList<QWidget*> ShownControls(QWidget* root, const QList<QWidget*>& skipped)
{
    QList<QWidget*> controls;
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(root) || child->width() < 6 || child->height() < 6)
            continue;  // hidden, or a focus sink
        if (std::any_of(skipped.begin(), skipped.end(), [child](QWidget* panel) { return IsUnder(child, panel); }))
            continue;
        auto* label = qobject_cast<QLabel*>(child);
        if ((label && !label->text().trimmed().isEmpty()) || qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child))
            controls << child;
    }
    return controls;
}

// Captions, buttons and fields too small for what they show.
QStringList Clipped(const QList<QWidget*>& controls)
{
    QStringList clipped;
    for (QWidget* control : controls) {
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : control->objectName();
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            const int room = field->width() - 8;  // the frame and the field's own margins
            if (field->fontMetrics().horizontalAdvance(field->text()) > room)
                clipped << QStringLiteral("%1 \"%2\" in %3 px").arg(name, field->text()).arg(field->width());
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width()))
                clipped << QStringLiteral("%1 \"%2\"").arg(name, label->text());
            continue;
        }
        const QSize needed = control->minimumSizeHint();
        if (control->width() < needed.width() || control->height() < needed.height()) {
            const auto* label = qobject_cast<QLabel*>(control);
            const auto* button = qobject_cast<QAbstractButton*>(control);
            clipped << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6")
                           .arg(name, label ? label->text() : button->text())
                           .arg(control->width())
                           .arg(control->height())
                           .arg(needed.width())
                           .arg(needed.height());
        }
    }
    return clipped;
}

// Controls that lie on one another (the blank box that covers the travel window's period
// field lies on it by design).
QStringList Overlapping(const QList<QWidget*>& controls, const QWidget* window)
{
    QStringList overlapping;
    for (int i = 0; i < controls.size(); ++i) {
        const QRect a = QRect(controls[i]->mapTo(window, QPoint(0, 0)), controls[i]->size()).adjusted(1, 1, -1, -1);
        for (int j = i + 1; j < controls.size(); ++j) {
            const QStringList pair{controls[i]->objectName(), controls[j]->objectName()};
            if (pair.contains(QStringLiteral("silgEdit14")) && pair.contains(QStringLiteral("silgEdit12")))
                continue;
            const QRect b = QRect(controls[j]->mapTo(window, QPoint(0, 0)), controls[j]->size()).adjusted(1, 1, -1, -1);
            if (a.intersects(b))
                overlapping << QStringLiteral("%1/%2").arg(controls[i]->objectName(), controls[j]->objectName());
        }
    }
    return overlapping;
}

QList<QWidget*> Panels(QWidget* window)
{
    QList<QWidget*> panels;
    for (const char* name : {"setupPanel", "raPanel", "Frame1", "fraPrint", "Frame3"})
        if (auto* panel = window->findChild<QWidget*>(QLatin1String(name)))
            panels << panel;
    return panels;
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

    TempDataFolder folder_;
    MainWindow* main_ = nullptr;
    int shot_ = 0;

    QString shotName(const QString& what) { return QStringLiteral("%1-%2").arg(++shot_, 2, 10, QLatin1Char('0')).arg(what); }

    void saveScreenOf(QWidget* window, const QString& what)
    {
        QApplication::processEvents();
        SaveScreen(shotName(what), window->frameGeometry());
    }

    void saveMain(const QString& what)
    {
        QApplication::processEvents();
        SaveScreen(shotName(what), main_->frameGeometry());
    }

    // Opens a calculator window from the menu entry the calculator list gives it.
    [[nodiscard]] bool chooseWindow(const char* window)
    {
        const CalculatorEntry* entry = FindCalculatorWindow(window);
        return entry && choose(entry->menuHeading.data(), entry->menuItem.data());
    }

    // Clicks the menu heading in the menu bar, then the item in the menu that drops down.
    [[nodiscard]] bool choose(const char* heading, const char* item)
    {
        QMenuBar* bar = main_->menuBar();
        auto* action = main_->findChild<QAction*>(QLatin1String(item));
        if (!action)
            return false;
        if (!*heading) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
            return true;
        }
        auto* menu = main_->findChild<QMenu*>(QLatin1String(heading));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed(); }))
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return QTest::qWaitFor([menu] { return !menu->isVisible(); });
    }

    QMdiSubWindow* frameOf(const char* window) const
    {
        QWidget* shown = main_->findCalculator(QLatin1String(window));
        return shown ? qobject_cast<QMdiSubWindow*>(shown->parentWidget()) : nullptr;
    }

    // No frame in the client area, and nothing but its background on the screen there.
    [[nodiscard]] bool clientAreaEmpty() const
    {
        QWidget* viewport = main_->mdiArea()->viewport();
        const bool empty = QTest::qWaitFor([&] {
            for (QMdiSubWindow* sub : main_->mdiArea()->subWindowList())
                if (sub->isVisible())
                    return false;
            const QImage shown = OnScreen(GlobalRect(viewport));
            const QRgb background = main_->mdiArea()->background().color().rgb();
            for (int y = 0; y < shown.height(); y += 2)
                for (int x = 0; x < shown.width(); x += 2)
                    if (shown.pixel(x, y) != background)
                        return false;
            return true;
        });
        if (!empty)  // what was left, for the person who reads the failure
            SaveScreen(QStringLiteral("left-behind"), main_->frameGeometry());
        return empty;
    }

    // The frame lies wholly inside the client area, which needs no scroll bars for it.
    void checkInsideClientArea(QMdiSubWindow* frame)
    {
        QWidget* viewport = main_->mdiArea()->viewport();
        QVERIFY2(viewport->rect().contains(frame->geometry()), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a client area of %6x%7")
                                                                              .arg(frame->widget()->objectName())
                                                                              .arg(frame->x())
                                                                              .arg(frame->y())
                                                                              .arg(frame->width())
                                                                              .arg(frame->height())
                                                                              .arg(viewport->width())
                                                                              .arg(viewport->height())));
        QVERIFY(!main_->mdiArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!main_->mdiArea()->verticalScrollBar()->isVisible());
    }

    // Nothing cut off or lying on something else: in the window, or in its open panel alone.
    void checkReadable(QWidget* window, QWidget* openPanel = nullptr)
    {
        QList<QWidget*> skipped = Panels(window);
        QList<QWidget*> controls;
        if (openPanel) {
            skipped.removeAll(openPanel);
            controls = ShownControls(openPanel, skipped);
            QVERIFY2(QRect(QPoint(0, 0), window->size()).contains(openPanel->geometry()),
                     qPrintable(openPanel->objectName() + QStringLiteral(" reaches beyond its window")));
        } else {
            controls = ShownControls(window, skipped);
        }
        const QStringList clipped = Clipped(controls);
        QVERIFY2(clipped.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": cut off: ") + clipped.join(QStringLiteral("; "))));
        const QStringList overlapping = Overlapping(controls, window);
        QVERIFY2(overlapping.isEmpty(),
                 qPrintable(window->objectName() + QStringLiteral(": overlapping: ") + overlapping.join(QStringLiteral("; "))));
    }

    // Types into the fields as a user does: click, select what is there, type.
    void type(QWidget* window, const QList<Keys>& keys)
    {
        for (const Keys& k : keys) {
            auto* field = Child<QLineEdit>(*window, QLatin1String(k.field));
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QLatin1String(k.typed));
            QTest::keyClick(field, Qt::Key_Tab);
        }
    }

    // On its round mark: an option button stretched by its layout takes no click beyond its caption.
    static void clickOption(QRadioButton* option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        QVERIFY(option->isChecked());
    }

    [[nodiscard]] bool pressOk(QWidget* window)
    {
        QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdOk")), Qt::LeftButton);
        return clientAreaEmpty();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(ScreensFolder()));
        for (const QString& old : QDir(ScreensFolder()).entryList({QStringLiteral("*.png")}))
            QFile::remove(QDir(ScreensFolder()).filePath(old));
        main_ = new MainWindow;
        RegisterCalculators(*main_);
        main_->startUp(QTime(10, 35));  // the About box, and the hint on top of it
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        QVERIFY(QTest::qWaitForWindowActive(main_));
        // The window manager has framed it, and the frame lies on the screen.
        QTRY_VERIFY(main_->frameGeometry() != main_->geometry());
        QVERIFY(main_->screen()->geometry().contains(main_->frameGeometry()));
    }

    // Behind the About box and the start-up hint, every calculator window opened from its menu
    // at the main window's first size lies in the client area with its buttons in view.
    void everyWindowFitsBehindTheAboutBoxAndTheHint()
    {
        QVERIFY(frameOf("frmAbout") && frameOf("frmF1"));
        QWidget* viewport = main_->mdiArea()->viewport();
        for (const CalculatorEntry& entry : CalculatorList()) {
            QVERIFY2(choose(entry.menuHeading.data(), entry.menuItem.data()), entry.menuItem.data());
            QTRY_VERIFY2(frameOf(entry.window.data()) && frameOf(entry.window.data())->isVisible(), entry.window.data());
            QPointer<QMdiSubWindow> frame = frameOf(entry.window.data());
            checkInsideClientArea(frame);
            for (const char* name : {"cmdOk", "cmdCalculate", "cmdPrint"}) {
                const QWidget* button = Child<QPushButton>(*frame->widget(), QLatin1String(name));
                QVERIFY2(viewport->rect().contains(QRect(button->mapTo(viewport, QPoint(0, 0)), button->size())),
                         qPrintable(QLatin1String(entry.window.data()) + u' ' + QLatin1String(name)));
            }
            if (QTest::currentTestFailed())
                return;
            QTest::mouseClick(Child<QPushButton>(*frame->widget(), QStringLiteral("cmdOk")), Qt::LeftButton);
            QTRY_VERIFY(!frame || !frame->isVisible());
        }
        QVERIFY(frameOf("frmAbout") && frameOf("frmF1"));
    }

    void hintClosesByItsOk()
    {
        QPointer<QMdiSubWindow> hint = frameOf("frmF1");
        QVERIFY(hint);
        checkInsideClientArea(hint);
        checkReadable(hint->widget());
        saveMain(QStringLiteral("frmF1"));
        QTest::mouseClick(Child<QPushButton>(*hint->widget(), QStringLiteral("CSCmdBtn1")), Qt::LeftButton);
        QTRY_VERIFY(!hint || !hint->isVisible());
    }

    void aboutBoxClosesByItsTitleBarAndByOk()
    {
        QMdiSubWindow* about = frameOf("frmAbout");
        QVERIFY(about);
        checkInsideClientArea(about);
        checkReadable(about->widget());
        saveMain(QStringLiteral("frmAbout"));

        // The close button of its title bar.
        QStyleOptionTitleBar bar;
        bar.initFrom(about);
        bar.titleBarFlags = about->windowFlags();
        bar.titleBarState = about->windowState();
        bar.subControls = QStyle::SC_All;
        bar.rect = QRect(0, 0, about->width(), about->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, about));
        const QRect close = about->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, about);
        QVERIFY(close.isValid());
        // Through the main window, as the X server hands it a pointer moving there and clicking.
        QWindow* shown = main_->windowHandle();
        const QPoint at = about->mapTo(main_, close.center());
        QTest::mouseMove(shown, at);
        QTest::mouseClick(shown, Qt::LeftButton, {}, at);
        QVERIFY(clientAreaEmpty());

        QVERIFY(choose("mnuHelp", "mnuAbout"));
        QTRY_VERIFY(frameOf("frmAbout"));
        QVERIFY(pressAboutOk());
    }

    void everyWindowFromItsMenu()
    {
        for (const CalculatorEntry& entry : CalculatorList()) {
            const auto found = std::find_if(Cases().begin(), Cases().end(), [&](const WindowCase& c) { return entry.window == c.window; });
            QVERIFY2(found != Cases().end(), entry.window.data());  // a window of the list with no case
            const WindowCase& c = *found;
            const QString name = QLatin1String(c.window);
            QVERIFY2(choose(entry.menuHeading.data(), entry.menuItem.data()), entry.menuItem.data());
            QTRY_VERIFY2(frameOf(c.window) && frameOf(c.window)->isVisible(), c.window);
            QMdiSubWindow* frame = frameOf(c.window);
            QWidget* window = frame->widget();
            QCOMPARE(main_->mdiArea()->subWindowList().size(), 1);
            checkInsideClientArea(frame);
            if (QTest::currentTestFailed())
                return;

            MessageRecorder messages;
            type(window, c.typed);
            QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdCalculate")), Qt::LeftButton);
            QVERIFY2(messages.messages.isEmpty(), qPrintable(name + QStringLiteral(": ") + messages.lastText()));
            if (c.resultField) {
                auto* result = Child<NumberField>(*window, QLatin1String(c.resultField));
                QVERIFY2(result->isVisible(), c.resultField);
                if (*c.resultText)
                    QCOMPARE(result->text(), QLatin1String(c.resultText));
                else
                    QVERIFY2(result->value() != 0, c.resultField);
            } else {
                const QList<ResultField*> results = window->findChildren<ResultField*>();
                QVERIFY2(std::any_of(results.begin(), results.end(), [](ResultField* r) { return r->isVisible() && r->value() != 0; }),
                         qPrintable(name + QStringLiteral(": every result is 0")));
            }
            saveMain(name);
            checkReadable(window);
            if (QTest::currentTestFailed())
                return;

            for (const PanelButtons& p : PanelTour) {
                auto* open = window->findChild<QPushButton*>(QLatin1String(p.open));
                if (!open)
                    continue;
                QTest::mouseClick(open, Qt::LeftButton);
                auto* close = window->findChild<QPushButton*>(QLatin1String(p.close));
                QTRY_VERIFY2(close && close->isVisible(), p.open);
                QWidget* panel = close;
                while (panel->parentWidget() != window)
                    panel = panel->parentWidget();
                saveMain(name + u'-' + QLatin1String(p.open));
                checkReadable(window, panel);
                if (QTest::currentTestFailed())
                    return;
                QTest::mouseClick(close, Qt::LeftButton);
                QTRY_VERIFY(!panel->isVisible());
            }
            QVERIFY2(messages.messages.isEmpty(), qPrintable(name + QStringLiteral(": ") + messages.lastText()));
            QVERIFY2(pressOk(window), qPrintable(name + QStringLiteral(": a frame is left after OK")));
        }
    }

    // An amount with cents typed into a whole-rand field is neither used as typed nor turned
    // into another amount: Tab brings the message and the focus back with the old salary, and
    // Calculate works on the old salary.
    void monthlySalaryWithCentsIsRefused()
    {
        QVERIFY(choose("mnuTaxCalc", "mnuMonthly"));
        QTRY_VERIFY(frameOf("frmMonthly") && frameOf("frmMonthly")->isVisible());
        QWidget* window = frameOf("frmMonthly")->widget();
        MessageRecorder messages;
        QString focusAtMessage;
        messages.onShow = [&](const ShownMessage&) { focusAtMessage = QApplication::focusWidget()->objectName(); };
        type(window, {{"silgEdit10", "20000"}});
        auto* calculate = Child<QPushButton>(*window, QStringLiteral("cmdCalculate"));
        QTest::mouseClick(calculate, Qt::LeftButton);
        auto* tax = Child<NumberField>(*window, QStringLiteral("numMAns"));
        QCOMPARE(tax->text(), QStringLiteral("3407.50"));

        auto* salary = Child<QLineEdit>(*window, QStringLiteral("silgEdit10"));
        QTest::mouseClick(salary, Qt::LeftButton);
        QTest::keyClick(salary, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(salary, QStringLiteral("12345.67"));
        QCOMPARE(salary->text(), QStringLiteral("12345.67"));
        QTest::keyClick(salary, Qt::Key_Tab);
        QTRY_COMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(messages.messages[0].title, QStringLiteral("Tavrin 2011"));
        QCOMPARE(messages.lastText(), QStringLiteral("Remuneration/salary: a whole number from 0 to 99999999, not \"12345.67\""));
        QCOMPARE(focusAtMessage, QStringLiteral("silgEdit11"));  // said once Tab had moved on
        QTRY_VERIFY(salary->hasFocus());
        QCOMPARE(salary->text(), QStringLiteral("20000"));
        saveMain(QStringLiteral("frmMonthly-salary-with-cents"));

        QTest::mouseClick(calculate, Qt::LeftButton);
        QCOMPARE(tax->text(), QStringLiteral("3407.50"));
        QCOMPARE(salary->text(), QStringLiteral("20000"));
        QCOMPARE(messages.messages.size(), 1);

        // Typed and Calculate clicked at once: the refusal is all that happens.
        QTest::mouseClick(salary, Qt::LeftButton);
        QTest::keyClick(salary, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(salary, QStringLiteral("12345.67"));
        QTest::mouseClick(calculate, Qt::LeftButton);
        QTRY_COMPARE(messages.messages.size(), 2);
        QTRY_VERIFY(salary->hasFocus());
        QCOMPARE(salary->text(), QStringLiteral("20000"));
        QCOMPARE(tax->text(), QStringLiteral("3407.50"));
        QVERIFY(pressOk(window));
    }

    // Opened from its menu, the window has the keyboard in its first field: the first key typed
    // shows there, not in the hidden print panel's name box.
    void typingOnOpeningGoesToTheFirstField_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("nameBox");
        QTest::newRow("monthly") << "mnuTaxCalc"
                                 << "mnuMonthly"
                                 << "frmMonthly"
                                 << "silgEdit9"
                                 << "Text1";
        QTest::newRow("annual") << "mnuTaxCalc"
                                << "mnuAnnual"
                                << "frmAnnual"
                                << "silgEdit1"
                                << "Text1";
        QTest::newRow("travel allowance") << "mnuCarCalcs"
                                          << "mnuCarAll1"
                                          << "frmCarAll1"
                                          << "Text1"
                                          << "Text3";
        QTest::newRow("car comparison") << "mnuCarCalcs"
                                        << "mnuCarComparison"
                                        << "frmCarComparison"
                                        << "silgEdit1"
                                        << "Text2";
    }
    void typingOnOpeningGoesToTheFirstField()
    {
        QFETCH(QString, heading);
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, first);
        QFETCH(QString, nameBox);
        QVERIFY(choose(heading.toLatin1().constData(), item.toLatin1().constData()));
        QTRY_VERIFY(frameOf(window.toLatin1().constData()) && frameOf(window.toLatin1().constData())->isVisible());
        QWidget* opened = frameOf(window.toLatin1().constData())->widget();
        auto* field = Child<QLineEdit>(*opened, first);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        const QString before = field->text();
        QTest::keyClick(main_->windowHandle(), '4');  // through the X server's window, as a key press comes
        QTRY_VERIFY2(field->text().contains(u'4'), qPrintable(field->text()));
        QCOMPARE(Child<QLineEdit>(*opened, nameBox)->text(), QString());
        saveMain(window + QStringLiteral("-typed-on-opening"));
        // The field as it was: some windows keep their records for the next tests.
        QTest::keyClick(main_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(main_->windowHandle(), Qt::Key_Delete);
        for (const QChar c : before)
            QTest::keyClick(main_->windowHandle(), c.toLatin1());
        QTest::keyClick(main_->windowHandle(), Qt::Key_Tab);
        QCOMPARE(field->text(), before);
        QVERIFY(pressOk(opened));
    }

    // Opened with "&Yes" kept from the last visit, then switched to "&No": nothing squeezed.
    void travelWindowKeepsItsLayoutAcrossModes()
    {
        QVERIFY(choose("mnuCarCalcs", "mnuCarAll1"));
        QTRY_VERIFY(frameOf("frmCarAll1"));
        QWidget* window = frameOf("frmCarAll1")->widget();
        clickOption(Child<QRadioButton>(*window, QStringLiteral("Option4")));
        checkReadable(window);
        saveMain(QStringLiteral("frmCarAll1-actual"));
        QVERIFY(pressOk(window));

        QVERIFY(choose("mnuCarCalcs", "mnuCarAll1"));
        QTRY_VERIFY(frameOf("frmCarAll1"));
        window = frameOf("frmCarAll1")->widget();
        QVERIFY(Child<QRadioButton>(*window, QStringLiteral("Option4"))->isChecked());
        clickOption(Child<QRadioButton>(*window, QStringLiteral("Option3")));
        QCOMPARE(Child<QLineEdit>(*window, QStringLiteral("silgEdit1"))->text(), QStringLiteral("150000"));
        checkReadable(window);
        saveMain(QStringLiteral("frmCarAll1-deemed-after-actual"));
        QVERIFY(pressOk(window));
    }

    void reportViewerShowsAllItsControls()
    {
        QVERIFY(choose("mnuTavrin", "mnuTavrinMon"));
        QTRY_VERIFY(frameOf("frmTavrinMon"));
        QWidget* window = frameOf("frmTavrinMon")->widget();
        type(window, {{"numNetMonSalReq", "10000"}});
        QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdPrint")), Qt::LeftButton);
        type(window, {{"Text1", "Thandi Nkosi"}});
        QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdVR")), Qt::LeftButton);

        ReportPreview* preview = nullptr;
        QTRY_VERIFY((preview = main_->findChild<ReportPreview*>()) && preview->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QTRY_VERIFY(preview->frameGeometry() != preview->geometry());
        for (QToolBar* bar : preview->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                if (QWidget* button = bar->widgetForAction(action); button && !action->isSeparator())
                    QVERIFY2(button->isVisible() && bar->rect().contains(button->geometry()),
                             qPrintable(action->objectName() + QStringLiteral(" is behind the toolbar's overflow")));
            }
        }
        QVERIFY(preview->findChild<QLabel*>(QStringLiteral("pageNumber"))->isVisible());
        QCOMPARE(preview->documentTitle(), QStringLiteral("Tavrin2011 Monthly - Thandi Nkosi"));
        QApplication::processEvents();
        SaveScreen(shotName(QStringLiteral("ReportPreview")), preview->frameGeometry());

        // Export over the data folder's Settings.db is refused: the rates stay a database. (The
        // dialog is answered through its seam; on some desktops it is the platform's own.)
        const QByteArray settings = FileBytes(SettingsDbPath());
        MessageRecorder messages;
        bool typed = false;
        SaveFileDialog::SetHandler([&typed](const QString&, const QString&, const QStringList& filters) {
            typed = true;
            return SaveFileDialog::Answer{SettingsDbPath(), filters.value(0)};
        });
        preview->findChild<QAction*>(QStringLiteral("actExport"))->trigger();
        SaveFileDialog::SetHandler({});
        QVERIFY(typed);
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.lastText().contains(QStringLiteral("it is the database Settings.db")), qPrintable(messages.lastText()));
        QVERIFY(FileBytes(SettingsDbPath()) == settings);
        QVERIFY(settings.startsWith(QByteArray("SQLite format 3", 16)));
        preview->close();
        QVERIFY(pressOk(window));
    }

    // The Working window opens on the active calculator, by F2 from the monthly window and by
    // Help > Show the Working from the travel allowance window, inside the main window; the
    // monthly printout with "Include the working" ticked has the working as its last page, in
    // English and in Afrikaans.
    void workingOnScreenAndOnPaper()
    {
        const WindowCase& monthlyCase = CaseOf("frmMonthly");
        QVERIFY(chooseWindow("frmMonthly"));
        QTRY_VERIFY(frameOf("frmMonthly"));
        QWidget* monthly = frameOf("frmMonthly")->widget();
        type(monthly, monthlyCase.typed);
        QTest::mouseClick(Child<QPushButton>(*monthly, QStringLiteral("cmdCalculate")), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : monthly, Qt::Key_F2);
        WorkingWindow* working = nullptr;
        QTRY_VERIFY((working = main_->findChild<WorkingWindow*>(QStringLiteral("frmWorking"))) && working->isVisible());
        QVERIFY(working->text().contains(QStringLiteral("Tax deduction")));
        checkInsideClientArea(qobject_cast<QMdiSubWindow*>(working->parentWidget()));
        checkReadable(working);
        saveMain(QStringLiteral("frmWorking-frmMonthly"));

        for (const bool afrikaans : {false, true}) {
            main_->mdiArea()->setActiveSubWindow(frameOf("frmMonthly"));
            QTest::mouseClick(Child<QPushButton>(*monthly, QStringLiteral("cmdPrint")), Qt::LeftButton);
            auto* box = Child<QCheckBox>(*monthly, QStringLiteral("chkWorking"));
            QTRY_VERIFY(box->isVisible());
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QVERIFY(box->isChecked());
            clickOption(Child<QRadioButton>(*monthly, afrikaans ? QStringLiteral("Option2") : QStringLiteral("Option1")));
            type(monthly, {{"Text1", "Thandi Nkosi"}});
            main_->repaint();  // where the last viewer was, before the server has asked for it
            saveMain(afrikaans ? QStringLiteral("frmMonthly-print-working-af") : QStringLiteral("frmMonthly-print-working"));
            checkReadable(monthly, Child(*monthly, QStringLiteral("fraPrint")));
            QTest::mouseClick(Child<QPushButton>(*monthly, QStringLiteral("cmdVR")), Qt::LeftButton);

            ReportPreview* preview = nullptr;
            QTRY_VERIFY((preview = main_->findChild<ReportPreview*>()) && preview->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(preview));
            QCOMPARE(preview->pageCount(), 2);
            QVERIFY(preview->document().toPlainText().contains(afrikaans ? QStringLiteral("\nBerekening\n") : QStringLiteral("\nWorking\n")));
            preview->findChild<QAction*>(QStringLiteral("actLastPage"))->trigger();
            QCOMPARE(preview->currentPage(), 2);
            preview->findChild<QAction*>(QStringLiteral("actFitPage"))->trigger();
            QApplication::processEvents();
            SaveScreen(shotName(afrikaans ? QStringLiteral("ReportPreview-working-af") : QStringLiteral("ReportPreview-working")),
                       preview->frameGeometry());
            QPointer<ReportPreview> closing = preview;
            preview->close();
            QTRY_VERIFY(!closing);
        }
        QTest::mouseClick(Child<QPushButton>(*working, QStringLiteral("cmdOk")), Qt::LeftButton);
        QVERIFY(pressOk(monthly));

        const WindowCase& travelCase = CaseOf("frmCarAll1");
        QVERIFY(chooseWindow("frmCarAll1"));
        QTRY_VERIFY(frameOf("frmCarAll1"));
        QWidget* travel = frameOf("frmCarAll1")->widget();
        type(travel, travelCase.typed);
        QTest::mouseClick(Child<QPushButton>(*travel, QStringLiteral("cmdCalculate")), Qt::LeftButton);
        QVERIFY(choose("mnuHelp", "mnuWorking"));
        QTRY_VERIFY((working = main_->findChild<WorkingWindow*>(QStringLiteral("frmWorking"))) && working->isVisible());
        QCOMPARE(working->followed(), qobject_cast<CalculatorWindow*>(travel));
        QVERIFY(working->text().contains(QStringLiteral("26 576")));
        checkInsideClientArea(qobject_cast<QMdiSubWindow*>(working->parentWidget()));
        checkReadable(working);
        saveMain(QStringLiteral("frmWorking-frmCarAll1"));
        QTest::mouseClick(Child<QPushButton>(*working, QStringLiteral("cmdOk")), Qt::LeftButton);
        QVERIFY(pressOk(travel));
    }

    // File > Printer Setup picks the virtual PDF printer of a print service of the test's own;
    // "Print directly to printer" then sends the printout there, and it comes out.
    void printsDirectlyToAPrintQueue()
    {
        const QString queue = qEnvironmentVariable("TAVRIN_PRINT_QUEUE");
        if (queue.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no print queue: ") + qEnvironmentVariable("TAVRIN_PRINT_PROBLEM")));
        const QDir output(qEnvironmentVariable("TAVRIN_PRINT_OUTPUT"));

        bool chosen = false;
        QTimer chooser;  // the dialog is modal: it is answered from inside its own loop
        connect(&chooser, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            chooser.stop();
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            if (printers && printers->findText(queue) >= 0) {
                printers->setCurrentIndex(printers->findText(queue));
                chosen = true;
            }
            saveScreenOf(dialog, QStringLiteral("PrinterSetup"));
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        chooser.start(50);
        QVERIFY(choose("mnuFile", "mnuPrinterSet"));
        QTRY_VERIFY(!chooser.isActive());
        QVERIFY2(chosen, "the virtual printer is not among the printers offered");
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QVERIFY(choose("mnuCarCalcs", "mnuCompCar"));
        QTRY_VERIFY(frameOf("frmCompCar"));
        QWidget* window = frameOf("frmCompCar")->widget();
        type(window, {{"silgEdit1", "200000"}, {"silgEdit3", "12"}});
        MessageRecorder messages;
        QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdPrint")), Qt::LeftButton);
        // The printer names its file after the printout's title, which carries the employee: a
        // name of this run's own tells its printout from any other in the same folder.
        const QByteArray employee = "Thandi Nkosi " + QByteArray::number(QCoreApplication::applicationPid());
        type(window, {{"Text2", employee.constData()}});
        QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdPD")), Qt::LeftButton);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));

        QStringList printed;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         printed = output.entryList(
                             {QStringLiteral("*") + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("*.pdf")}, QDir::Files);
                         return !printed.isEmpty();
                     },
                     30000),
                 qPrintable(QStringLiteral("nothing came out in ") + output.path()));
        QCOMPARE(printed.size(), 1);
        const QString path = output.filePath(printed.first());
        // The printer writes the file in place: it is whole once it ends with its end-of-file
        // mark and stops growing (a half-written one reads as a page with its first line only).
        qint64 lastSize = -1;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         QFile file(path);
                         if (!file.open(QIODevice::ReadOnly))
                             return false;
                         const qint64 size = file.size();
                         file.seek(qMax<qint64>(0, size - 64));
                         const bool ended = file.readAll().contains("%%EOF");
                         const bool settled = ended && size == lastSize;
                         lastSize = size;
                         return settled;
                     },
                     30000),
                 qPrintable(QStringLiteral("the printer did not finish writing ") + path));
        // The virtual printer writes through Ghostscript, which also measures what is on the
        // page (its text cannot be read back) and draws it for the person looking.
        auto ghostscript = [&path](const QStringList& device) {
            QProcess gs;
            gs.start(QStringLiteral("gs"),
                     QStringList{QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH")} + device + QStringList{path});
            gs.waitForFinished(30000);
            return QString::fromUtf8(gs.readAllStandardError());
        };
        const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("%%BoundingBox: (\\d+) (\\d+) (\\d+) (\\d+)"))
                                                .match(ghostscript({QStringLiteral("-sDEVICE=bbox")}));
        const QRect marked = box.hasMatch() ? QRect(QPoint(box.captured(1).toInt(), box.captured(2).toInt()),
                                                    QPoint(box.captured(3).toInt(), box.captured(4).toInt()))
                                            : QRect();
        ghostscript({QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r60"),
                     QStringLiteral("-sOutputFile=") + QDir(ScreensFolder()).filePath(shotName(QStringLiteral("printout")) + ".png")});
        const bool marksPage = marked.width() > 300 && marked.height() > 300;
        if (!marksPage)  // kept for the person looking into it
            QFile::copy(path, QDir(ScreensFolder()).filePath(shotName(QStringLiteral("printout")) + ".pdf"));
        QFile::remove(path);
        // A blank page has no marks; the printout covers most of an A4 page (595 x 842 points).
        QVERIFY2(marksPage, qPrintable(QStringLiteral("the printed page is blank or nearly so: %1x%2").arg(marked.width()).arg(marked.height())));

        // A queue that rejects jobs or is stopped: the print says so and names the printer.
        const struct {
            const char* off;
            const char* on;
            const char* said;
        } refusals[] = {{"cupsreject", "cupsaccept", "does not accept jobs"}, {"cupsdisable", "cupsenable", "is stopped"}};
        for (const auto& refusal : refusals) {
            const QueueCommand back(QString::fromLatin1(refusal.on), queue);  // the queue is put back whatever happens
            QVERIFY(QueueCommand::run(QString::fromLatin1(refusal.off), queue));
            messages.messages.clear();
            QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdPrint")), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdPD")), Qt::LeftButton);
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
            QVERIFY2(messages.lastText().contains(QStringLiteral("\"%1\"").arg(queue)) && messages.lastText().contains(refusal.said),
                     qPrintable(messages.lastText()));
        }
        QVERIFY(pressOk(window));
    }

    // The payroll run from its menu on a small staff workbook (one salary a text no field
    // takes): the results, the failed row alone, and the pack in the report viewer.
    void payrollRunFromItsMenu()
    {
        const QString staff = QDir(folder_.path()).filePath(QStringLiteral("staff.xlsx"));
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"),
                                                          QStringLiteral("import openpyxl, sys; book = openpyxl.load_workbook(sys.argv[1]); "
                                                                         "book.worksheets[0]['D4'] = '62x0'; book.save(sys.argv[2])"),
                                                          QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.xlsx"), staff});
        QVERIFY(python.waitForFinished(60000) && python.exitCode() == 0);

        QVERIFY(choose("mnuFile", "mnuPayrollRun"));
        PayrollRunWindow* window = nullptr;
        QTRY_VERIFY((window = qobject_cast<PayrollRunWindow*>(
                         main_->mdiArea()->activeSubWindow() ? main_->mdiArea()->activeSubWindow()->widget() : nullptr)));
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        checkInsideClientArea(frame);
        auto* calculator = Child<QComboBox>(*window, QStringLiteral("cboCalculator"));
        calculator->setCurrentIndex(calculator->findText(QStringLiteral("TaxCalcs - Monthly")));
        MessageRecorder messages;
        OpenFileDialog::SetHandler([&staff](const QString&, const QString&, const QStringList&) { return staff; });
        QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdOpen")), Qt::LeftButton);
        OpenFileDialog::SetHandler({});
        QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 60000);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(window->table().rowCount(), 12);
        checkReadable(window);
        saveMain(QStringLiteral("PayrollRun"));

        auto* onlyFailed = Child<QCheckBox>(*window, QStringLiteral("chkFailedOnly"));
        QTest::mouseClick(onlyFailed, Qt::LeftButton, {}, QPoint(8, onlyFailed->height() / 2));
        auto* view = Child<QTableView>(*window, QStringLiteral("grdResults"));
        QCOMPARE(view->model()->rowCount(), 1);
        QTRY_COMPARE(view->verticalHeader()->count(), 1);  // laid out again, not only filtered
        frame->repaint();
        saveMain(QStringLiteral("PayrollRun-failed"));
        QTest::mouseClick(onlyFailed, Qt::LeftButton, {}, QPoint(8, onlyFailed->height() / 2));

        QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdPrint")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 60000);
        ReportPreview* preview = nullptr;
        QTRY_VERIFY((preview = main_->findChild<ReportPreview*>()) && preview->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QTRY_VERIFY(preview->frameGeometry() != preview->geometry());
        QVERIFY(preview->pageCount() >= 12);
        QApplication::processEvents();
        SaveScreen(shotName(QStringLiteral("PayrollRun-pack")), preview->frameGeometry());
        preview->close();
        frame->close();
        QVERIFY(clientAreaEmpty());
    }

    // With one stored rate out of its range the Setup panel's note, which names it, is in full
    // view above the buttons, in every window with a Setup panel.
    void setupNoteOfABadStoredRateIsReadable()
    {
        for (const char* name : {"frmTavrinMon", "frmMorvelAnn", "frmMonthly", "frmDaily"}) {
            QVERIFY(SettingsStore(SettingsDbPath())
                        .write({{SetupField::PensionCont, 7.5}, {SetupField::EmployerPenCont, 10}, {SetupField::UIFLimit, 12478}})
                        .isEmpty());
            QVERIFY(ExecOnSettings({QStringLiteral("UPDATE Setup SET UIFLimit = 5000000")}));
            MessageRecorder messages;
            QVERIFY2(chooseWindow(name), name);
            QTRY_VERIFY2(frameOf(name) && frameOf(name)->isVisible(), name);
            QWidget* window = frameOf(name)->widget();
            QCOMPARE(messages.messages.size(), 1);
            QTest::mouseClick(Child<QPushButton>(*window, QStringLiteral("cmdSettings")), Qt::LeftButton);
            auto* ok = Child<QPushButton>(*window, QStringLiteral("cmdSetupOK"));
            QTRY_VERIFY(ok->isVisible());
            QWidget* panel = ok;
            while (panel->parentWidget() != window)
                panel = panel->parentWidget();
            const QLabel* note = nullptr;
            for (const QLabel* label : panel->findChildren<QLabel*>())
                if (label->isVisible() && label->text().contains(QStringLiteral("5000000")))
                    note = label;
            QVERIFY2(note, name);
            saveMain(QLatin1String(name) + QStringLiteral("-bad-rate"));
            QCOMPARE(HiddenLabelProblem(*panel, *note), QString());
            checkReadable(window, panel);
            if (QTest::currentTestFailed())
                return;
            QTest::mouseClick(ok, Qt::LeftButton);
            QTRY_VERIFY(!panel->isVisible());
            QVERIFY2(pressOk(window), name);
        }
        // The rates the later tests calculate with.
        SetupRecord fresh = FreshSetupRecord;
        QList<QPair<SetupField, double>> rates;
        for (SetupField field : AllSetupFields())
            rates.append({field, SetupValue(fresh, field)});
        QVERIFY(SettingsStore(SettingsDbPath()).write(rates).isEmpty());
    }

    // Started on this display with a data folder that does not exist, the program says so on
    // standard error and in a message box on the screen, which waits for the user.
    void unusableDataFolderIsSaidOnScreenAndOnStandardError()
    {
        const int before = WindowsTitled(QStringLiteral("Tavrin 2011"));
        QVERIFY(before >= 0);
        QProcess program;
        program.start(QDir(QStringLiteral(TAVRIN_PROGRAM_DIR)).filePath(QStringLiteral("tavrin2011")),
                      {QStringLiteral("--data-dir"), QStringLiteral("/nonexistent/tavrin")});
        QVERIFY(program.waitForStarted(10000));
        QString error;
        QTRY_VERIFY_WITH_TIMEOUT(
            (error += QString::fromLocal8Bit(program.readAllStandardError()))
                .contains(QStringLiteral("tavrin2011: The data folder \"/nonexistent/tavrin\" (named by --data-dir) does not exist.")),
            20000);
        QTRY_VERIFY_WITH_TIMEOUT(WindowsTitled(QStringLiteral("Tavrin 2011")) > before, 20000);
        QCOMPARE(program.state(), QProcess::Running);  // the box waits for its answer
        program.kill();
        QVERIFY(program.waitForFinished(10000));
    }

    void initialiseAllAndExitLeaveNoFrame()
    {
        QVERIFY(choose("mnuCarCalcs", "mnuCompCar"));
        QTRY_VERIFY(frameOf("frmCompCar"));
        QVERIFY(choose("mnuTaxCalc", "mnuWeekly"));
        QTRY_VERIFY(frameOf("frmWeekly"));
        QVERIFY(choose("mnuFile", "mnuNew"));
        QVERIFY(clientAreaEmpty());
        // Opened again: one fresh window.
        QVERIFY(choose("mnuCarCalcs", "mnuCompCar"));
        QTRY_VERIFY(frameOf("frmCompCar"));
        QCOMPARE(main_->mdiArea()->subWindowList().size(), 1);

        QVERIFY(choose("mnuFile", "mnuExit"));
        QTRY_VERIFY(!main_->isVisible());
        QTRY_VERIFY(main_->mdiArea()->subWindowList().isEmpty());
    }

    void cleanupTestCase() { delete main_; }

private:
    [[nodiscard]] bool pressAboutOk()
    {
        QWidget* about = frameOf("frmAbout")->widget();
        QTest::mouseClick(Child<QPushButton>(*about, QStringLiteral("Command1")), Qt::LeftButton);
        return clientAreaEmpty();
    }
};

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
