// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Tavrin 2011 Help"));
    resize(640, 560);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

// The file is opened here only to learn whether it can be read, since setSource returns no error;
// the browser then loads it by itself.
QString HelpViewer::open(const QString& path, const QString& topic)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The help file \"%1\" cannot be opened: %2").arg(path, file.errorString());
    // The topic becomes the fragment: "frmAbout" gives a URL ending in tavrin2011.html#frmAbout.
    // An empty topic leaves the URL without one.
    QUrl url = QUrl::fromLocalFile(path);
    if (!topic.isEmpty())
        url.setFragment(topic);
    browser_->setSource(url);
    return {};
}

QString HelpViewer::source() const
{
    return browser_->source().toString();
}
