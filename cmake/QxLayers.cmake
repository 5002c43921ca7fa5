# SPDX-License-Identifier: GPL-3.0-or-later
# The include lines of src/ held against the folders' order of
# docs/ARCHITECTURE.md ("Which folder may include which"): a source outside a
# tests/ folder includes headers of its own folder and of those below it.
# Runs at every configure; `cmake -P cmake/QxLayers.cmake` from the top
# folder runs it alone. An include that reaches up stops it, named with its
# file, unless the table of kept upward includes names it.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(qx_check_layers top)
  set(doc "${top}/docs/ARCHITECTURE.md")
  set(heading "### Which folder may include which")
  file(READ "${doc}" text)
  string(FIND "${text}" "${heading}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${doc}: no section \"${heading}\"")
  endif()
  string(SUBSTRING "${text}" ${at} -1 section)
  string(LENGTH "${heading}" skip)
  string(SUBSTRING "${section}" ${skip} -1 rest)
  string(FIND "${rest}" "\n#" end)
  if(end GREATER_EQUAL 0)
    string(SUBSTRING "${rest}" 0 ${end} section)
  else()
    set(section "${rest}")
  endif()
  # The order: "| 1 | `platform` | ...", from the bottom up.
  string(REGEX MATCHALL "\n\\| [0-9]+ \\| `[a-z_]+` \\|" rows "${section}")
  set(order)
  foreach(row IN LISTS rows)
    string(REGEX REPLACE ".*`([a-z_]+)`.*" "\\1" folder "${row}")
    list(APPEND order ${folder})
  endforeach()
  if(NOT order)
    message(FATAL_ERROR "${doc}: no folders' order under \"${heading}\"")
  endif()
  # Kept upward includes, each with its reason:
  # "| `src/...file` | `included/header.h` | reason |".
  string(REGEX MATCHALL "\n\\| `src/[^`\n]+` \\| `[^`\n]+` \\| [^|\n]*[A-Za-z][^|\n]*\\|" kept_rows "${section}")
  set(kept)
  foreach(row IN LISTS kept_rows)
    string(REGEX REPLACE ".*`(src/[^`]+)` \\| `([^`]+)`.*" "\\1>\\2" pair "${row}")
    list(APPEND kept "${pair}")
  endforeach()

  file(GLOB folders RELATIVE "${top}/src" LIST_DIRECTORIES true "${top}/src/*")
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${top}/src/${folder}" AND NOT folder IN_LIST order)
      message(FATAL_ERROR "src/${folder} is not in the folders' order of ${doc}")
    endif()
  endforeach()

  file(GLOB_RECURSE sources RELATIVE "${top}" "${top}/src/*.h" "${top}/src/*.cpp")
  set(faults)
  foreach(source IN LISTS sources)
    if(source MATCHES "/tests/")
      continue()
    endif()
    string(REGEX REPLACE "^src/([^/]+)/.*" "\\1" own "${source}")
    list(FIND order "${own}" own_rank)
    file(STRINGS "${top}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z_]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<](([a-z_]+)/[^\">]*)[\">].*" "\\1" header "${line}")
      string(REGEX REPLACE "/.*" "" root "${header}")
      # Window libraries' headers are "<folder>_ui/", the OLAP analysis's
      # (in src/reports) "reports_olap/" and "reports_olap_ui/".
      string(REGEX REPLACE "_ui$" "" root "${root}")
      if(root STREQUAL "reports_olap")
        set(root reports)
      endif()
      list(FIND order "${root}" rank)
      if(rank GREATER own_rank AND NOT "${source}>${header}" IN_LIST kept)
        list(APPEND faults "  ${source} includes \"${header}\" (src/${root} stands above src/${own})")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Includes that reach up a layer (docs/ARCHITECTURE.md, \"Which folder may include "
                        "which\"): turn each around with a hook or a service interface, or name it with its "
                        "reason in the table of kept upward includes.\n${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  get_filename_component(_qx_top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  qx_check_layers("${_qx_top}")
endif()
