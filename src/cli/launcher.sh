#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the installed command-line tool from the program's folder.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/tavrin2011/tavrin-cli" "$@"
