# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` before anything is installed (the top CMakeLists.txt): notes which
# folders the prefix holds already, so that InstallRecordEnd.cmake can tell the folders the
# install made. A package build (CPack, which sets TAVRIN_PACKAGING) keeps no record. The
# environment's TAVRIN_INSTALL_RECORD names another record file (the tests' own).
if(NOT DEFINED ENV{TAVRIN_PACKAGING})
  if(DEFINED ENV{TAVRIN_INSTALL_RECORD})
    set(TAVRIN_INSTALL_RECORD "$ENV{TAVRIN_INSTALL_RECORD}")
  endif()
  set(TAVRIN_INSTALL_ROOT "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  cmake_path(NORMAL_PATH TAVRIN_INSTALL_ROOT)
  string(REGEX REPLACE "(.)/$" "\\1" TAVRIN_INSTALL_ROOT "${TAVRIN_INSTALL_ROOT}")
  set(TAVRIN_FOLDERS_BEFORE "\n")
  if(IS_DIRECTORY "${TAVRIN_INSTALL_ROOT}")
    # What find cannot read it leaves out, quietly.
    execute_process(COMMAND find "${TAVRIN_INSTALL_ROOT}" -type d OUTPUT_VARIABLE TAVRIN_FOLDERS_BEFORE ERROR_QUIET)
    set(TAVRIN_FOLDERS_BEFORE "\n${TAVRIN_FOLDERS_BEFORE}")
  endif()
endif()
