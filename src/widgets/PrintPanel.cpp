// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintPanel.h"

#include "widgets/AccessibleName.h"
#include "widgets/EntryFields.h"
#include "widgets/KeyboardPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds the panel once, hidden. The language buttons are made only when the options ask for them,
// so english_ and afrikaans_ stay null on the other windows and must be tested before use.
PrintPanel::PrintPanel(const PrintPanelOptions& options, QWidget* parent) : QFrame(parent)
{
    setObjectName(options.frameName);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    // A child widget does not paint its palette's Window colour by itself; without this the
    // controls under the panel would show through.
    setAutoFillBackground(true);
    QPalette cyan = palette();
    cyan.setColor(QPalette::Window, Qt::cyan);
    cyan.setColor(QPalette::WindowText, Qt::black);
    setPalette(cyan);
    setAccessibleName(QStringLiteral("Print"));  // the panel has no caption of its own

    auto* caption = new QLabel(options.nameCaption, this);
    caption->setObjectName(QStringLiteral("lblName"));
    auto* hint = new QLabel(QStringLiteral("(max.%1 chrs.)").arg(Limits::EmployeeNameLength), this);
    hint->setObjectName(QStringLiteral("lblNameHint"));
    nameBox_ = new TextField(
        Described::Text("Name", options.nameBoxName.toStdString(), options.nameCaption.toStdString(), Limits::EmployeeNameLength, {}), this);
    nameBox_->setObjectName(options.nameBoxName);
    nameBox_->setMinimumWidth(nameBox_->fontMetrics().averageCharWidth() * 40);
    caption->setBuddy(nameBox_);
    NameField(nameBox_, options.nameCaption);

    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QGridLayout;
    nameRow->addWidget(caption, 0, 0);
    nameRow->addWidget(nameBox_, 0, 1);
    nameRow->addWidget(hint, 1, 1);
    layout->addLayout(nameRow);

    if (options.languageChoice) {
        english_ = new QRadioButton(QStringLiteral("&English print"), this);
        english_->setObjectName(QStringLiteral("Option1"));
        afrikaans_ = new QRadioButton(QStringLiteral("&Afrikaans print"), this);
        afrikaans_->setObjectName(QStringLiteral("Option2"));
        // The group, owned by the panel, makes the two buttons exclude each other, and checking
        // one here means a language is chosen from the start.
        auto* languages = new QButtonGroup(this);
        languages->addButton(english_);
        languages->addButton(afrikaans_);
        english_->setChecked(true);
        auto* languageRow = new QHBoxLayout;
        languageRow->addWidget(english_);
        languageRow->addWidget(afrikaans_);
        languageRow->addStretch();
        layout->addLayout(languageRow);
    }

    includeWorking_ = new QCheckBox(QStringLiteral("Include the working"), this);
    includeWorking_->setObjectName(QStringLiteral("chkWorking"));
    includeWorking_->setAccessibleName(QStringLiteral("Include the working"));
    includeWorking_->setAccessibleDescription(QStringLiteral("Prints the working of the calculation as a page of its own after the printout"));
    layout->addWidget(includeWorking_);

    printDirectly_ = new QPushButton(QStringLiteral("P&rint directly to printer"), this);
    printDirectly_->setObjectName(QStringLiteral("cmdPD"));
    auto* view = new QPushButton(QStringLiteral("&View/Export report"), this);
    view->setObjectName(QStringLiteral("cmdVR"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printDirectly_);
    buttons->addWidget(view);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(printDirectly_, &QPushButton::clicked, this, [this] { print(ReportDestination::Printer); });
    connect(view, &QPushButton::clicked, this, [this] { print(ReportDestination::Window); });
    connect(cancel, &QPushButton::clicked, this, &PrintPanel::cancel);
    MakeKeyboardPanel(this);
    // A child that is not hidden explicitly would appear together with its window; open() is what
    // shows it.
    hide();
}

void PrintPanel::open()
{
    // The size must be settled before the position is worked out from it. A 400 by 200 panel in an
    // 800 by 600 window goes to (200, 200); in a window 300 wide, x would be -50 and is held at 0,
    // so the panel's left edge stays in view.
    adjustSize();
    if (const QWidget* window = parentWidget())
        move(qMax(0, (window->width() - width()) / 2), qMax(0, (window->height() - height()) / 2));
    show();
    raise();
    // Comes after show(), since a hidden widget does not get the focus at once.
    nameBox_->setFocus();
}

QString PrintPanel::name() const
{
    return nameBox_->text();
}

ReportLanguage PrintPanel::language() const
{
    // Without the language choice there is no button to ask, and the answer is English.
    return afrikaans_ && afrikaans_->isChecked() ? ReportLanguage::Afrikaans : ReportLanguage::English;
}

bool PrintPanel::includeWorking() const
{
    return includeWorking_->isChecked();
}

void PrintPanel::print(ReportDestination destination)
{
    // Set before the signal, so that a slot asking pendingDestination() gets this print's choice.
    // Slots connected directly run while the panel is still showing, and hiding and closed()
    // follow only when they have returned.
    pendingDestination_ = destination;
    emit printRequested(destination);
    hide();
    emit closed();
}

// Leaves the name, the choices and pendingDestination_ as they are; a listener to closed() alone
// cannot tell this from a print.
void PrintPanel::cancel()
{
    hide();
    emit closed();
}
