#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in its first lines: the C++ and CMake files, the scripts,
# the database schemas and the report templates.
root=$1
missing=$(find "$root/src" "$root/tests" "$root/bench" "$root/scripts" "$root/data" "$root/templates" \
    \( -name '*.cpp' -o -name '*.h' -o -name 'CMakeLists.txt' -o -name '*.sh' -o -name '*.sql' -o -name '*.rpt' -o -name '*.cmake' \) \
    -exec sh -c 'head -n 3 "$1" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later" || echo "$1"' _ {} \;)
if [ -n "$missing" ]; then
    echo "No SPDX-License-Identifier line in:"
    echo "$missing"
    exit 1
fi
