// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include "Twips.h"
#include "shell/Version.h"
#include "taxyear/TaxYear.h"
#include "taxyear/TaxYearText.h"
#include "widgets/DefaultButton.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// Shows the About box and stores the user's choice whether it appears at start-up. The choice is
// read from the preferences when the box is built, held in viewAbout_ while the tick box changes
// it, and written back when the box closes. The tick box asks the opposite question, so its state
// is the inverse of the stored value both when it is set and when it is read.
const char ViewAboutKey[] = "ViewAbout";

QSettings Preferences()
{
    // QSettings can be neither copied nor moved: the object is built directly in the caller's
    // place. Reader and writer both come through here, so they share one pair of names and the
    // same store.
    return QSettings(QStringLiteral("Tavrin"), QStringLiteral("Tavrin2011"));
}

QGroupBox* Frame(const QString& title, const QString& text)
{
    auto* frame = new QGroupBox(title);
    auto* layout = new QVBoxLayout(frame);
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    layout->addWidget(label);
    return frame;
}
}  // namespace

bool ReadViewAbout()
{
    return Preferences().value(QLatin1String(ViewAboutKey), true).toBool();
}

void WriteViewAbout(bool viewAbout)
{
    QSettings preferences = Preferences();
    preferences.setValue(QLatin1String(ViewAboutKey), viewAbout);
    // Writes the change out at once instead of waiting for Qt to do it.
    preferences.sync();
}

QString VersionLine(int major, int minor, int revision)
{
    // Pads the minor number to two digits and the revision to three; longer numbers are not cut,
    // so 1, 12 and 7 give "1.12.007".
    return QStringLiteral("Version: %1.%2.%3").arg(major).arg(minor, 2, 10, QLatin1Char('0')).arg(revision, 3, 10, QLatin1Char('0'));
}

AboutBox::AboutBox(QWidget* parent) : QWidget(parent), viewAbout_(ReadViewAbout())
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tavrin 2011..."));

    auto* top = new QGroupBox;
    auto* topLayout = new QVBoxLayout(top);
    auto* product = new QLabel(QStringLiteral("Tavrin 2011: payroll tax calculator for the %1 tax year, from the Tavrin 2011 project")
                                   .arg(QString::fromStdString(TaxYearYears(CurrentTaxYear(), true))));
    product->setWordWrap(true);
    auto* version = new QLabel(VersionLine(ProgramVersionMajor, ProgramVersionMinor, ProgramVersionRevision));
    version->setObjectName(QStringLiteral("Label1(3)"));
    auto* licence = new QLabel(QStringLiteral("Free software under the GNU GPL, version 3 or later"));
    licence->setObjectName(QStringLiteral("licence"));
    licence->setWordWrap(true);
    topLayout->addWidget(product);
    topLayout->addWidget(version);
    topLayout->addWidget(licence);

    auto* contacts = new QHBoxLayout;
    contacts->addWidget(Frame(QStringLiteral("Postal address"), QStringLiteral("Tavrin 2011 project\nSee the README that comes with the program")));
    contacts->addWidget(Frame(QStringLiteral("Telephone and e-mail"), QStringLiteral("Support through the project's issue tracker")));

    auto* check = new QCheckBox(QStringLiteral("Do not display this message again on start up"));
    check->setObjectName(QStringLiteral("Check1"));
    QFont bold = check->font();
    bold.setBold(true);
    check->setFont(bold);
    // Set before the handler is connected, so this first state does not count as a change by the
    // user.
    check->setChecked(!viewAbout_);
    connect(check, &QCheckBox::toggled, this, [this](bool ticked) { viewAbout_ = !ticked; });

    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("Command1"));
    // Goes through close(), so OK reaches closeEvent and the choice is saved as with the title
    // bar's button.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    SetDefaultButton(this, ok);  // Enter closes the box, as on any message

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(contacts);
    layout->addWidget(check);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // The designed size, or just what the texts need where they need more: wrapped to the
    // width, not spread out by the wrapped labels' wish for a wide box.
    const int width = qMax(Twips(4965), layout->minimumSize().width());
    // The height is worked out for the width just chosen, because wrapped labels grow taller as
    // the box gets narrower. Fixing the size also sets minimumSize, which sizeHint returns.
    setFixedSize(width, qMax(Twips(4695), layout->totalHeightForWidth(width)));
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    WriteViewAbout(viewAbout_);
    QWidget::closeEvent(event);
}
