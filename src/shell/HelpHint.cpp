// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpHint.h"

#include "Twips.h"
#include "widgets/DefaultButton.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a message with one bold, boxed text and an OK button that closes it.
HelpHint::HelpHint(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmF1"));
    setWindowTitle(QStringLiteral("F1 for Help"));
    // Only a minimum, so a larger font can still make the box grow; MainWindow::addFixedChild fits
    // the frame to it and then fixes the size.
    setMinimumSize(Twips(4875), Twips(1905));

    auto* label = new QLabel(QStringLiteral("Tavrin's Help is one of its most powerful features. You can press the F1 key at the top of your keyboard "
                                            "anytime for on-screen HELP or click on the word &Help and Contents for a full menu of all the Tavrin HELP "
                                            "options. "));
    label->setObjectName(QStringLiteral("Label1"));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);

    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("CSCmdBtn1"));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    SetDefaultButton(this, ok);
    // QLabel treats "&" as an access key mark only when it has a buddy; without one the text would
    // show the "&" itself.
    label->setBuddy(ok);  // shows the H of Help underlined, as an access key

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}
