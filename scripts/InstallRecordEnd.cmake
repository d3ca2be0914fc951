# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` after everything is installed (the top CMakeLists.txt): writes the
# record the uninstall target reads, TAVRIN_INSTALL_RECORD, apart from CMake's own
# install_manifest.txt, which a package build (cpack) overwrites with its staging folder's files.
# Each line is "file PATH" or "folder PATH" (a folder the install made, deepest first).
if(NOT DEFINED ENV{TAVRIN_PACKAGING})
  set(record "")
  set(folders "")
  set(files ${CMAKE_INSTALL_MANIFEST_FILES})
  list(REMOVE_DUPLICATES files)
  foreach(file IN LISTS files)
    set(path "$ENV{DESTDIR}${file}")
    cmake_path(NORMAL_PATH path)
    string(APPEND record "file ${path}\n")
    cmake_path(GET path PARENT_PATH folder)
    # Up to the prefix itself, which the install may have made too.
    string(FIND "${folder}/" "${TAVRIN_INSTALL_ROOT}/" inside)
    while(inside EQUAL 0)
      string(FIND "${TAVRIN_FOLDERS_BEFORE}" "\n${folder}\n" before)
      if(before EQUAL -1)
        list(APPEND folders "${folder}")
      endif()
      cmake_path(GET folder PARENT_PATH folder)
      string(FIND "${folder}/" "${TAVRIN_INSTALL_ROOT}/" inside)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  # Deepest first, so that a folder is empty by the time it is reached.
  list(SORT folders ORDER DESCENDING)
  foreach(folder IN LISTS folders)
    string(APPEND record "folder ${folder}\n")
  endforeach()
  file(WRITE "${TAVRIN_INSTALL_RECORD}" "${record}")
endif()
