// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaPanel.h"

#include "taxyear/TaxYear.h"
#include "taxyear/TaxYearText.h"
#include "widgets/AccessibleName.h"
#include "widgets/KeyboardPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the panel that explains the R/A limits, as a column of boxed lines. The constructor
// writes the lines that depend only on the tax year and leaves two empty; setFigures fills those
// after a calculation and can be called again for the next one. The labels are made without a
// parent, and the panel owns them once they are added to its layout.
QLabel* BoxedLine(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::Box);
    label->setMargin(2);
    return label;
}

}  // namespace

RaPanel::RaPanel(const TaxYear& year, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("raPanel"));
    setFrameShape(QFrame::Box);
    // A child widget does not paint its own background by default, so without this the cyan Window
    // colour set below would not show.
    setAutoFillBackground(true);
    QPalette cyan = palette();
    cyan.setColor(QPalette::Window, QColor(0, 255, 255));
    setPalette(cyan);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("R/A Explained(Annual Figures Shown)"));
    QFont font = title->font();
    font.setBold(true);
    font.setUnderline(true);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(BoxedLine("Label2(0)", QStringLiteral("The maximum R/A contribution allowed is the greater between A, B or C.")));
    layout->addWidget(BoxedLine("Label2(1)", QString::fromStdString("A:  " + RandText(year.RaLimitA) + " less employee pension contributions ")));
    // Kept as a member and added here, between the texts of A and B, because the order of
    // addWidget is the order on the screen.
    lineA_ = BoxedLine("Label2(4)", QString());
    layout->addWidget(lineA_);
    layout->addWidget(BoxedLine("Label2(2)", QString::fromStdString("B: " + RandText(year.RaLimitB))));
    layout->addWidget(BoxedLine("Label2(3)", QString::fromStdString("C: " + PercentText(year.RaLimitRate) + " of non-retirement funding income. ")));
    lineC_ = BoxedLine("Label2(5)", QString());
    layout->addWidget(lineC_);

    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("cmdRAOK"));
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    setAccessibleName(AccessibleCaption(title->text()));
    // It only explains: the window goes on as before, so Tab goes on to its controls.
    MakeKeyboardPanel(this, PanelTab::GoesOut);
}

// Replaces the two texts only; whether the panel is shown or hidden stays as it was.
void RaPanel::setFigures(const QString& lineA, const QString& lineC)
{
    lineA_->setText(lineA);
    lineC_->setText(lineC);
}
