#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the workbook reader's libFuzzer harness with clang (Debian clang), AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for SECONDS (60 unless told) from seeds made of the
# example workbooks; crashes are written to the work folder, which is kept when there are any.
#   tests/fuzz/run_fuzz_workbook.sh [seconds]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
seconds=${1:-60}
work=$(mktemp -d)
# The reader's own sources, as its library lists them (the batch beside it in src/batch is not the reader's).
reader=$(awk '/^add_library\(tavrin_workbook /,/\)/' "$source/src/batch/CMakeLists.txt" | grep -o '[A-Za-z]*\.cpp' | sed "s|^|$source/src/batch/|")
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$source/src" $(pkg-config --cflags Qt6Core libzip expat) -fPIC \
    "$here/fuzz_workbook.cpp" $reader \
    $(pkg-config --libs Qt6Core libzip expat) -o "$work/fuzz_workbook"

# Seeds: each example whole, and its sheet XML as the harness's other two kinds of input.
mkdir "$work/corpus"
{ printf '\000'; cat "$source/examples/staff.xlsx"; } > "$work/corpus/xlsx"
{ printf '\000'; cat "$source/examples/staff.ods"; } > "$work/corpus/ods"
python3 - "$source/examples" "$work/corpus" <<'PYTHON'
import sys, zipfile
examples, corpus = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(examples + "/staff.xlsx") as book:
    open(corpus + "/sheet", "wb").write(b"\x01" + book.read("xl/worksheets/sheet1.xml"))
with zipfile.ZipFile(examples + "/staff.ods") as book:
    open(corpus + "/content", "wb").write(b"\x02" + book.read("content.xml"))
PYTHON

status=0
(cd "$work" && ./fuzz_workbook -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 corpus) || status=$?
if [ "$status" -eq 0 ]; then
    rm -rf "$work"
    echo "fuzz_workbook: no failure in $seconds s"
else
    echo "fuzz_workbook: failed (status $status); inputs and the harness are in $work" >&2
fi
exit "$status"
