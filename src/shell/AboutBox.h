// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The ViewAbout preference: show the About box at start-up (true until the user says no).
bool ReadViewAbout();
void WriteViewAbout(bool viewAbout);

// "Version: 1.04.000" for version 1.4.0.
QString VersionLine(int major, int minor, int revision);

// frmAbout: version, supplier details, and the choice not to show the box at start-up.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    // Its fixed size: the frame around it is made to fit this.
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool viewAbout_;
};
