#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with a print service of its own holding one virtual PDF printer, where
# one can be started: the queue's name is then in TAVRIN_PRINT_QUEUE and its printouts land in
# TAVRIN_PRINT_OUTPUT. Where it cannot, TAVRIN_PRINT_PROBLEM says why and the program's print
# test skips. The machine's own print service and printers are not touched.
# Usage: with_print_queue.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
queue=TavrinTestPDF
work=$(mktemp -d)
cupsd_pid=""
cleanup() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_print_service() {
  command -v cupsd >/dev/null || { problem="cupsd is not installed"; return; }
  [ -e /usr/lib/cups/backend/cups-pdf ] || { problem="the virtual PDF printer (printer-driver-cups-pdf) is not installed"; return; }
  [ "$(id -u)" -eq 0 ] || { problem="a print service of its own needs root here"; return; }
  chmod 755 "$work"  # the service's filters run as its own user and read the jobs from here
  mkdir -p "$work/root/ppd" "$work/spool" "$work/cache" "$work/state" "$work/log" "$work/tmp"
  chmod 1777 "$work/tmp"
  cat >"$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
  cat >"$work/cups-files.conf" <<CONF
ServerRoot $work/root
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
CONF
  cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
  cupsd_pid=$!
  export CUPS_SERVER="$work/cups.sock"
  for _ in $(seq 1 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    problem="the print service did not start: $(tail -n 3 "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null | tr '\n' ' ')"
    return
  fi
  if ! lpadmin -p "$queue" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E >"$work/log/lpadmin.out" 2>&1; then
    problem="the virtual PDF printer could not be added: $(tr '\n' ' ' <"$work/log/lpadmin.out")"
    return
  fi
}

problem=""
start_print_service
if [ -z "$problem" ]; then
  # The virtual printer writes into the submitting user's folder named in its settings.
  out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
  out=${out:-'${HOME}/PDF'}
  home=$(getent passwd "$(id -un)" | cut -d: -f6)
  export TAVRIN_PRINT_QUEUE="$queue" TAVRIN_PRINT_OUTPUT="${out//'${HOME}'/${home:-$HOME}}"
else
  export TAVRIN_PRINT_PROBLEM="$problem"
fi
"$@"
