// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

// The program's own help viewer: shows the HTML help file at a topic (an anchor).
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Returns the reason when the file cannot be shown, else an empty text.
    QString open(const QString& path, const QString& topic);
    QString source() const;

private:
    QTextBrowser* browser_;
};
