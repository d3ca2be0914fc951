// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The desktop program's command line, written once: "tavrin2011 --help" shows it and the
// manual page is made from it.
struct DesktopOption {
    std::string name;   // "--data-dir"
    std::string value;  // "DIR", empty for a switch
    std::string text;
};

const std::vector<DesktopOption>& DesktopOptions();
extern const char DesktopSynopsis[];
// What the program is, for the tax year it calculates.
std::string DesktopAbout();
extern const char DesktopQtOptions[];

// The text of "tavrin2011 --help".
std::string DesktopUsageText();

// What the desktop program makes of its arguments (the program's name first) once Qt has taken
// its own options, or, with qtOptionsIn, before: Qt's options (those of QGuiApplication,
// QApplication and the X platform, with one dash or two) and their values are then passed over.
struct DesktopArguments {
    bool help = false;
    bool version = false;
    std::string refusal;  // a line for standard error, when an argument is not known
};
DesktopArguments ReadDesktopArguments(const std::vector<std::string>& arguments, bool qtOptionsIn = false);
