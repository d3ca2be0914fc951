// SPDX-License-Identifier: GPL-3.0-or-later
// tavrin-docs: writes a manual page or the bash completion into a file, for the build.
#include "Completion.h"
#include "ManPage.h"
#include "shell/Version.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    // Any other argument count leaves this empty, which matches no name below, so argv[2] is read
    // only when it exists.
    const std::string what = argc == 3 ? argv[1] : "";
    std::string text;
    if (what == "tavrin-cli.1")
        text = CliManPage(ProgramVersionText);
    else if (what == "tavrin2011.1")
        text = DesktopManPage(ProgramVersionText);
    else if (what == "bash-completion")
        text = BashCompletion();
    else {
        std::cerr << "usage: tavrin-docs tavrin-cli.1|tavrin2011.1|bash-completion FILE\n";
        return 2;
    }
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a late write error such as a full disk shows in the check
    // below; an earlier test could miss it.
    file.close();
    if (!file) {
        std::cerr << "tavrin-docs: " << argv[2] << " cannot be written\n";
        return 1;
    }
    return 0;
}
