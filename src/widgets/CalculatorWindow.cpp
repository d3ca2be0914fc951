// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorWindow.h"

#include "ChildWindow.h"
#include "DefaultButton.h"
#include "EntryField.h"
#include "EscapeRestore.h"
#include "KeyboardPanel.h"
#include "TabStops.h"
#include "WaitCursor.h"
#include "widgets/PrintPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QPushButton* RowButton(const char* name, const QString& caption)
{
    auto* button = Named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CalculatorWindow::CalculatorWindow(const QString& name, const QString& caption, Border border, QWidget* parent)
    : QWidget(parent), okButton_(RowButton("cmdOk", QStringLiteral("&OK"))),
      calculateButton_(RowButton("cmdCalculate", QStringLiteral("&Calculate"))), printButton_(RowButton("cmdPrint", QStringLiteral("&Print")))
{
    setObjectName(name);
    setWindowTitle(caption);
    if (border != Border::Sizeable)
        SetFixedBorder(this, border == Border::WithMinimise);
    connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(calculateButton_, &QPushButton::clicked, this, [this] {
        if (takeEntries())
            calculate();
    });
    connect(printButton_, &QPushButton::clicked, this, [this] {
        if (takeEntries())
            print();
    });
}

Working* CalculatorWindow::freshWorking()
{
    working_.clear();
    // Told once the calculation, which records as it goes, has finished.
    QMetaObject::invokeMethod(this, &CalculatorWindow::workingChanged, Qt::QueuedConnection);
    return &working_;
}

void CalculatorWindow::makePrintPanel(const PrintPanelOptions& options)
{
    printPanel_ = new PrintPanel(options, this);
    connect(printPanel_, &PrintPanel::printRequested, this, &CalculatorWindow::printStep);
}

void CalculatorWindow::setTabOrderBeforeButtons(const QList<QWidget*>& controls)
{
    QList<QWidget*> order = controls;
    order << okButton_ << calculateButton_ << printButton_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QHBoxLayout* CalculatorWindow::buttonRow(const QList<QPushButton*>& beforePrint)
{
    auto* row = new QHBoxLayout;
    row->addWidget(okButton_);
    row->addWidget(calculateButton_);
    for (QPushButton* button : beforePrint)
        row->addWidget(button);
    row->addWidget(printButton_);
    return row;
}

void CalculatorWindow::layOutFixed(QLayout* content, QLayout* buttons)
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->addItem(new QSpacerItem(printPanel_->sizeHint().width(), 0));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();  // the size is fixed from now on, before the window is first shown
}

EscapeRestore* CalculatorWindow::useKeyPreview(const char* focusSinkName)
{
    // Never reached by Tab, nothing can be typed into it, and it is not seen.
    auto* focusSink = Named<QLineEdit>(focusSinkName, this);
    focusSink->setReadOnly(true);
    focusSink->setFrame(false);
    focusSink->setFocusPolicy(Qt::ClickFocus);
    focusSink->setFixedSize(1, 1);
    focusSink->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    focusSink->move(0, 0);
    focusSink->setAccessibleName(QStringLiteral("Putting the field back"));  // what it is there for, when read out

    escapeRestore_ = new EscapeRestore(this, focusSink);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    return escapeRestore_;
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!escapeRestore_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        escapeRestore_->focusEntered(watched);
    } else if (event->type() == QEvent::KeyPress && !OpenPanelOf(watched)) {  // an open panel has the keys
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!PressFocusedButton(watched) && takeEntries()) {
                escapeRestore_->forget();
                calculate();
                okButton_->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
        if (key == Qt::Key_Escape) {
            escapeRestore_->restore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Left alone, the frame gives the focus to the first control of the focus chain that
    // takes it, shown or not: the print panel's name box, made before the fields.
    if (!IsTabStop(focusWidget(), this)) {
        if (QWidget* first = NextTabStop(this, nullptr, true))
            first->setFocus(Qt::OtherFocusReason);
    }
}

bool CalculatorWindow::focusNextPrevChild(bool next)
{
    if (QWidget* stop = NextTabStop(this, focusWidget(), next)) {
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

bool CalculatorWindow::takeEntries()
{
    // What is being typed counts, as if the field had been left; a refused entry stops here.
    return EntryField::CommitFocused(this) && entriesReady();
}

void CalculatorWindow::print()
{
    // The printout carries the calculation of the inputs on screen, or nothing when it shows none.
    if (!calculate()) {
        nothingToPrint();
        return;
    }
    emit printRequested();
    printPanel_->open();
    printPanelOpened();
}

const Working* CalculatorWindow::printedWorking() const
{
    // The print step has just calculated: working_ is the working of the figures printed.
    return printPanel_ && printPanel_->includeWorking() ? &working_ : nullptr;
}

void CalculatorWindow::printStep(ReportDestination destination)
{
    // The fields stay open while the panel shows: the record is the calculation of what they
    // hold now.
    if (!calculate()) {
        nothingToPrint();
        return;
    }
    if (hourglassWhilePrinting_) {
        const WaitCursor hourglass;
        printRecord(destination);
    } else {
        printRecord(destination);
    }
}
