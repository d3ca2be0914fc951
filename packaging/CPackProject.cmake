# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it installs the build into its staging folder: that install is the
# package's, not the user's, and must not replace the record the uninstall target reads.
set(ENV{TAVRIN_PACKAGING} 1)
