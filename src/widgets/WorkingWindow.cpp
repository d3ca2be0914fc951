// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingWindow.h"

#include "CalculatorWindow.h"
#include "Named.h"
#include "calculators/CalculatorList.h"
#include "taxyear/WorkingText.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Shows the steps of a calculator's working in a table and keeps them in step with that
// calculator. follow() drops the connections to the window followed before, connects to the new
// one and redraws through showWorking(), which builds the table anew on a new working or a change
// of language. An edited input leaves the table alone: inputsChanged() only puts up a note, which
// the next redraw with steps hides. text() and copy() reuse the heading on screen and the language
// chosen, so the text copied matches what is shown.
enum Column { SectionColumn, StepColumn, RuleColumn, AmountColumn, Columns };

const QString NothingYet = QStringLiteral("Press Calculate in a calculator window to see its working here.");
const QString ChangedSince = QStringLiteral("The inputs have changed since this working: press Calculate to bring it up to date.");

// The flags leave out editing but keep selection. The table owns the item once setItem() has it.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

WorkingWindow::WorkingWindow(QWidget* parent)
    : QWidget(parent), heading_(Named<QLabel>("lblWorkingOf", this)), note_(Named<QLabel>("lblWorkingNote", this)),
      language_(Named<QComboBox>("cboWorkingLanguage", this)), table_(Named<QTableWidget>("tblWorking", this))
{
    setObjectName(QStringLiteral("frmWorking"));
    setWindowTitle(QStringLiteral("Working"));
    note_->setWordWrap(true);
    note_->setText(NothingYet);

    language_->addItems({QStringLiteral("English"), QStringLiteral("Afrikaans")});
    language_->setAccessibleName(QStringLiteral("Language of the working"));
    language_->hide();
    // Connected after addItems(), which moves the current index from -1 to 0 and would otherwise
    // run showWorking() before the table is set up.
    connect(language_, &QComboBox::currentIndexChanged, this, &WorkingWindow::showWorking);

    table_->setColumnCount(Columns);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The rule takes the width the other columns leave and wraps, so the amounts stay in view.
    table_->setWordWrap(true);
    // The mode for all columns comes first: set afterwards it would undo the Stretch of the rule
    // column. The columns must exist by now.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(RuleColumn, QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* copy = Named<QPushButton>("cmdCopy", this);
    copy->setText(QStringLiteral("&Copy"));
    connect(copy, &QPushButton::clicked, this, &WorkingWindow::copy);
    auto* ok = Named<QPushButton>("cmdOk", this);
    ok->setText(QStringLiteral("&OK"));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(copy);
    auto* top = new QHBoxLayout;
    top->addWidget(heading_, 1);
    top->addWidget(language_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(note_);
    layout->addLayout(buttons);
    resize(720, 420);
}

void WorkingWindow::follow(CalculatorWindow* calculator)
{
    if (calculator == calculator_)
        return;
    // Without this the window followed before would go on redrawing this one and raising its note.
    for (const QMetaObject::Connection& connection : std::as_const(watching_))
        disconnect(connection);
    watching_.clear();
    calculator_ = calculator;
    const CalculatorEntry* entry = calculator ? FindCalculatorWindow(calculator->objectName().toStdString()) : nullptr;
    language_->setVisible(entry && entry->afrikaansPrintout);
    if (calculator) {
        watching_ << connect(calculator, &CalculatorWindow::workingChanged, this, &WorkingWindow::showWorking);
        // Any input typed, ticked or picked makes the working shown out of date.
        for (QLineEdit* field : calculator->findChildren<QLineEdit*>())
            if (!field->isReadOnly())
                watching_ << connect(field, &QLineEdit::textEdited, this, &WorkingWindow::inputsChanged);
        // A plain push button holds no input and is passed over. Unlike textEdited above, which
        // only the user's typing sends, toggled and dateChanged also come when code changes the
        // value.
        for (QAbstractButton* button : calculator->findChildren<QAbstractButton*>())
            if (button->isCheckable())
                watching_ << connect(button, &QAbstractButton::toggled, this, &WorkingWindow::inputsChanged);
        for (QDateTimeEdit* date : calculator->findChildren<QDateTimeEdit*>())
            watching_ << connect(date, &QDateTimeEdit::dateChanged, this, &WorkingWindow::inputsChanged);
    }
    showWorking();
}

bool WorkingWindow::afrikaans() const
{
    // isHidden() tells whether the box itself was hidden; isVisible() would also be false while
    // the whole window is closed. A choice of Afrikaans left from another calculator does not
    // count while the box is hidden.
    return !language_->isHidden() && language_->currentIndex() == 1;
}

void WorkingWindow::showWorking()
{
    const bool afrikaans = this->afrikaans();
    table_->setHorizontalHeaderLabels(
        afrikaans ? QStringList{QStringLiteral("Afdeling"), QStringLiteral("Stap"), QStringLiteral("Reël"), QStringLiteral("Bedrag")}
                  : QStringList{QStringLiteral("Section"), QStringLiteral("Step"), QStringLiteral("Rule"), QStringLiteral("Amount")});
    // Dropping the rows deletes their cells, so nothing of the last working stays behind.
    table_->setRowCount(0);
    // QPointer turns null by itself when the followed window is destroyed, so this covers that
    // case as well as follow(nullptr).
    if (!calculator_) {
        heading_->setText(QString());
        note_->setText(NothingYet);
        note_->show();
        return;
    }
    heading_->setText((afrikaans ? QStringLiteral("Berekening van %1") : QStringLiteral("Working of %1")).arg(calculator_->windowTitle()));
    const std::vector<WorkingStep>& steps = calculator_->working().steps();
    table_->setRowCount(static_cast<int>(steps.size()));
    const WorkingStep* previous = nullptr;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const WorkingStep& step = steps[static_cast<std::size_t>(row)];
        // A section's name stands only in the first row of its run: sections A, A, B give the
        // cells A, empty, B.
        const bool newSection = !previous || previous->section != step.section;
        table_->setItem(row, SectionColumn, Cell(newSection ? SectionName(step.section, afrikaans) : ""));
        table_->setItem(row, StepColumn, Cell(step.what.shown(afrikaans)));
        table_->setItem(row, RuleColumn, Cell(step.rule.shown(afrikaans)));
        table_->setItem(row, AmountColumn, Cell(FormatStepAmount(step, afrikaans), Qt::AlignRight | Qt::AlignVCenter));
        // Results that belong to an output stand out in bold; the loop starts at StepColumn, so
        // the section's name stays plain.
        if (step.section == WorkingSection::Result && !step.output.empty()) {
            QFont bold = table_->font();
            bold.setBold(true);
            for (int column = StepColumn; column < Columns; ++column)
                table_->item(row, column)->setFont(bold);
        }
        previous = &step;
    }
    note_->setText(steps.empty() ? NothingYet : QString());
    note_->setVisible(steps.empty());
}

void WorkingWindow::inputsChanged()
{
    // Without steps the note already says NothingYet, and there is no working to be out of date.
    if (!calculator_ || calculator_->working().empty())
        return;
    note_->setText(ChangedSince);
    note_->show();
}

QString WorkingWindow::text() const
{
    // The same test as in inputsChanged(): without steps there is no text, not even the heading,
    // and the Copy button then puts an empty text on the clipboard.
    if (!calculator_ || calculator_->working().empty())
        return QString();
    return heading_->text() + QLatin1Char('\n') + QString::fromStdString(FormatWorkingText(calculator_->working(), afrikaans()));
}

void WorkingWindow::copy()
{
    QGuiApplication::clipboard()->setText(text());
}
