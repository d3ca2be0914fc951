# SPDX-License-Identifier: GPL-3.0-or-later
# Creates DATABASE from SCHEMA with the sqlite3 shell, only when DATABASE does not exist:
# a user's saved data is never overwritten.
if(EXISTS "${DATABASE}")
  return()
endif()
get_filename_component(folder "${DATABASE}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${SQLITE3}" "${DATABASE}" INPUT_FILE "${SCHEMA}" RESULT_VARIABLE failed ERROR_VARIABLE message)
if(failed)
  file(REMOVE "${DATABASE}")
  message(FATAL_ERROR "Could not create ${DATABASE}: ${message}")
endif()
