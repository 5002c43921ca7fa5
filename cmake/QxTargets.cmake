# SPDX-License-Identifier: GPL-3.0-or-later
# One place for the flags, precompiled headers and test wiring of every target.

# A variable changed and used in one expression with no order between the
# two gives each compiler its own result: an error on both (clang's
# -Wunsequenced is in the group).
set(QX_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Werror=sequence-point)
if(QX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Build cost: a cold build has to fit a two-core CI machine as the program
# grows (bench/README.md, "Build and CI").
option(QX_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(QX_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
# A test batch's time is mostly the inline code of GoogleTest, Qt and the
# standard library that every test file instantiates, paid once per batch:
# 32 took a tenth less than 16 over the programs of more than 16 files.
set(QX_TEST_UNITY_BATCH_SIZE 32 CACHE STRING "Test sources per unity batch of a test program")
if(QX_UNITY_BUILD)
  # A batch includes its sources, so GCC takes a source's own anonymous
  # types for a header's and warns where one is a member or a base.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND QX_WARNINGS -Wno-subobject-linkage)
  endif()
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${QX_UNITY_BATCH_SIZE})
endif()
find_program(QX_MOLD mold)
option(QX_USE_MOLD "Link with mold when it is installed" ON)
if(QX_USE_MOLD AND QX_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
# Test code is compiled without optimisation (the sanitizers stay on): the
# tests' own code costs a third less to compile and its speed doesn't matter.
option(QX_TEST_O0 "Compile the tests' own sources at -O0 in Debug builds" ON)
set(QX_TEST_COMPILE_OPTIONS ${QX_WARNINGS})
if(QX_TEST_O0)
  list(APPEND QX_TEST_COMPILE_OPTIONS $<$<CONFIG:Debug>:-O0>)
endif()

# A test program starts once per CTest entry. As a position-independent
# executable it resolved about 1.5 million relative relocations (mostly the
# sanitizers' metadata) at every start: 0.5 CPU-s of its 1.2.
option(QX_TEST_NO_PIE "Link the test programs as position-dependent executables" ON)
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(QX_TEST_NO_PIE OFF)
endif()

# Shared precompiled Qt headers: one PCH built once and reused by every target.
set(QX_PCH_CORE_HEADERS
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QHash> <QMap> <QList>
  <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>
  <memory> <vector> <string> <functional> <stdexcept> <optional>)
set(QX_PCH_WIDGETS_HEADERS
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QHash> <QMap> <QList>
  <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>
  <QWidget> <QDialog> <QMessageBox> <QApplication> <QMainWindow>
  <memory> <vector> <string> <functional> <stdexcept> <optional>)

# qx_pch(NAME LIBS... HEADERS... [OPTIONS...])
function(qx_pch name)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS;OPTIONS" ${ARGN})
  add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
endfunction()

qx_pch(qx_pch_core LIBS Qt6::Core Qt6::Sql HEADERS ${QX_PCH_CORE_HEADERS} OPTIONS ${QX_WARNINGS})
# Service libraries every database test runs through, optimised in a Debug
# build whose libraries are not: their inline Qt string code, called as
# functions at -O0, was the slower test run's largest part.
set(QX_DEBUG_OPTIMISED_LIBRARIES qx_db CACHE STRING "Libraries compiled at -O1 in Debug builds")
set(QX_DEBUG_OPTIMISE $<$<CONFIG:Debug>:-O1>)
if(QX_DEBUG_OPTIMISED_LIBRARIES)
  qx_pch(qx_pch_core_optimised LIBS Qt6::Core Qt6::Sql HEADERS ${QX_PCH_CORE_HEADERS}
         OPTIONS ${QX_WARNINGS} ${QX_DEBUG_OPTIMISE})
endif()
qx_pch(qx_pch_widgets LIBS Qt6::Core Qt6::Sql Qt6::Widgets HEADERS ${QX_PCH_WIDGETS_HEADERS}
       OPTIONS ${QX_WARNINGS})
if(QX_BUILD_TESTS)
  # The test programs are made in the top folder (_qx_test_programs), where
  # a package found only in a test's folder would not be seen.
  find_package(Qt6 REQUIRED COMPONENTS Test Network)
  # The tests' PCH: their flags differ (-O0), and a PCH is only used with
  # the flags it was made with. GoogleTest and GoogleMock alone took three
  # seconds of every test batch.
  find_package(GTest REQUIRED)
  qx_pch(qx_pch_core_test LIBS Qt6::Core Qt6::Sql GTest::gtest GTest::gmock
         HEADERS ${QX_PCH_CORE_HEADERS} <gtest/gtest.h> <gmock/gmock.h> OPTIONS ${QX_TEST_COMPILE_OPTIONS})
  qx_pch(qx_pch_widgets_test LIBS Qt6::Core Qt6::Sql Qt6::Widgets GTest::gtest GTest::gmock
         HEADERS ${QX_PCH_WIDGETS_HEADERS} <gtest/gtest.h> <gmock/gmock.h> OPTIONS ${QX_TEST_COMPILE_OPTIONS})
endif()

# Runs moc only for targets that have something to moc: an empty moc step
# per target was a tenth of the build. Looks where AUTOMOC looks: the
# sources, the headers beside them, and moc files included by name.
function(_qx_automoc target)
  get_target_property(sources ${target} SOURCES)
  set(candidates)
  foreach(src IN LISTS sources)
    get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(dir "${abs}" DIRECTORY)
    get_filename_component(base "${abs}" NAME_WE)
    list(APPEND candidates "${abs}" "${dir}/${base}.h" "${dir}/${base}_p.h" "${dir}/${base}.hpp")
  endforeach()
  foreach(file IN LISTS candidates)
    if(EXISTS "${file}")
      file(STRINGS "${file}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|#include [\"<](moc_[^\">]*|[^\">]*\\.moc)[\">]")
      if(hits)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        return()
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# qx_library(NAME [WIDGETS] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A service library (Qt Core + Sql) unless WIDGETS is given. Headers are
# included as "folder/header.h" relative to the library's own folder's parent
# chain declared in INCLUDE_DIRS (default: the library folder itself).
function(qx_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS;INCLUDE_DIRS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QX_WARNINGS})
  if(ARG_INCLUDE_DIRS)
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE_DIRS})
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql Qt6::Gui Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM qx_pch_widgets)
  elseif(name IN_LIST QX_DEBUG_OPTIMISED_LIBRARIES)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql)
    target_compile_options(${name} PRIVATE ${QX_DEBUG_OPTIMISE})
    target_precompile_headers(${name} REUSE_FROM qx_pch_core_optimised)
  else()
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql)
    target_precompile_headers(${name} REUSE_FROM qx_pch_core)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  _qx_automoc(${name})
endfunction()

# Test programs: one per subsystem (src/core, src/shell, ...) and per
# framework folder (src/framework/grid, ...), not one per library, so there
# are few links. qx_test and qx_db_test make NAME an object library of the
# group's program (so target_compile_definitions, target_include_directories
# and add_dependencies on NAME still work) and a part of the program: the
# program's CTest entries (one for its unit tests, one per engine for its
# database tests) run the tests of its parts' sources (--qx_sources, read by
# tests/main.cpp); with QX_TEST_PARTS set, CTest has an entry NAME (or
# NAME_sqlite and NAME_postgres) per part instead. The programs are made
# once every folder is read.
function(_qx_test_group out)
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "/" ";" parts "${rel}")
  list(LENGTH parts n)
  list(GET parts 0 group)
  if(n GREATER 1)
    list(GET parts 1 group)
  endif()
  if(n GREATER 2 AND rel MATCHES "^src/framework/")
    list(GET parts 2 sub)
    if(NOT sub STREQUAL "tests")
      set(group "framework_${sub}")
    endif()
  endif()
  set(${out} ${group} PARENT_SCOPE)
endfunction()

set(QX_SQLITE_TEMPLATES ${CMAKE_BINARY_DIR}/test-templates)

function(_qx_test_part name kind widgets sources libs)
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE ${QX_TEST_COMPILE_OPTIONS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/include)
  target_link_libraries(${name} PUBLIC ${libs} GTest::gtest GTest::gmock)
  if(widgets)
    target_precompile_headers(${name} REUSE_FROM qx_pch_widgets_test)
  else()
    target_precompile_headers(${name} REUSE_FROM qx_pch_core_test)
  endif()
  set_target_properties(${name} PROPERTIES QX_TEST_WIDGETS "${widgets}")
  _qx_automoc(${name})
  _qx_test_group(group)
  get_property(groups GLOBAL PROPERTY QX_TEST_GROUPS)
  if(NOT group IN_LIST groups)
    set_property(GLOBAL APPEND PROPERTY QX_TEST_GROUPS ${group})
  endif()
  set_property(GLOBAL APPEND PROPERTY QX_TEST_GROUP_${group} ${name})
  set(files)
  foreach(src IN LISTS sources)
    get_filename_component(abs "${src}" ABSOLUTE)
    file(RELATIVE_PATH relsrc "${CMAKE_SOURCE_DIR}" "${abs}")
    list(APPEND files "${relsrc}")
  endforeach()
  list(JOIN files "," files)
  # The CTest entries are written once the programs are made.
  set_property(GLOBAL PROPERTY QX_TEST_PART_${name} "${kind}|${files}|${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# qx_test(NAME SOURCES ... LIBS ... [WIDGETS])
# GoogleTest cases run headless as one CTest test.
function(qx_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  _qx_test_part(${name} unit "${ARG_WIDGETS}" "${ARG_SOURCES}" "${ARG_LIBS}")
endfunction()

# qx_db_test(NAME SOURCES ... LIBS ... [SHARDS TEST... [SUMMARY TEST]
#            [SCREENS SQLITE_SIZE POSTGRES_SIZE]])
# GoogleTest suites instantiated over the engines (qx::test::engines());
# CTest runs them twice: NAME_sqlite and NAME_postgres (label "postgres",
# needs the server that scripts/test.sh starts).
# A part too long for one entry names its tests as SHARDS: it is left out of
# its program's entries and each shard TEST (a test name without its suite)
# is an entry NAME_TEST_sqlite / NAME_TEST_postgres of its own, in the
# default run as well, so CTest runs them side by side. The SUMMARY test's
# entry runs after the shards of its engine (a CTest fixture, so selecting it
# alone runs them too); the shards leave what it sums in the folder named
# by QX_TEST_SHARD_REPORTS. SCREENS gives the shards of each engine a
# screen of that size (QX_TEST_SCREEN, tests/main.cpp), so one run of the
# shards sees the windows on two screens.
function(qx_db_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS;SHARDS;SUMMARY;SCREENS" ${ARGN})
  _qx_test_part(${name} db "${ARG_WIDGETS}" "${ARG_SOURCES}" "${ARG_LIBS};qx_test_support")
  set_property(GLOBAL PROPERTY QX_TEST_SHARDS_${name} "${ARG_SHARDS}")
  set_property(GLOBAL PROPERTY QX_TEST_SUMMARY_${name} "${ARG_SUMMARY}")
  set_property(GLOBAL PROPERTY QX_TEST_SCREENS_${name} "${ARG_SCREENS}")
endfunction()

# One CTest entry, as the text of the CTest script qx_test_entries.cmake;
# after the arguments, the fixtures it sets up and further ones it needs.
function(_qx_entry out name program args env labels timeout dir)
  cmake_parse_arguments(E "" "" "SETS;REQUIRES" ${ARGN})
  set(sets "${E_SETS}")
  set(requires "${E_REQUIRES}")
  set(text "  add_test([=[${name}]=] \"$<TARGET_FILE:${program}>\" ${args})\n")
  string(APPEND text "  set_tests_properties([=[${name}]=] PROPERTIES ENVIRONMENT \"${env}\" TIMEOUT ${timeout}")
  string(APPEND text " WORKING_DIRECTORY \"${dir}\"")
  if(labels STREQUAL "sqlite")
    string(APPEND text " LABELS sqlite")
    list(PREPEND requires qx_sqlite_template)
  elseif(labels STREQUAL "postgres")
    string(APPEND text " LABELS postgres")
    list(PREPEND requires qx_pg_template)
  endif()
  if(requires)
    string(APPEND text " FIXTURES_REQUIRED \"${requires}\"")
  endif()
  if(sets)
    string(APPEND text " FIXTURES_SETUP \"${sets}\"")
  endif()
  set(${out} "${${out}}${text})\n" PARENT_SCOPE)
endfunction()

# The entries of a part split into shards (qx_db_test SHARDS), the same in
# the default run and in a run by parts; each entry in a folder of its own.
function(_qx_shard_entries out program part files)
  get_property(shards GLOBAL PROPERTY QX_TEST_SHARDS_${part})
  get_property(summary GLOBAL PROPERTY QX_TEST_SUMMARY_${part})
  get_property(screens GLOBAL PROPERTY QX_TEST_SCREENS_${part})
  set(acc "${${out}}")
  set(run ${CMAKE_BINARY_DIR}/test-runs)
  foreach(engine sqlite postgres)
    if(engine STREQUAL "sqlite")
      set(param SQLite)
      set(env "QT_QPA_PLATFORM=offscreen;QX_TEST_ENGINE=sqlite;QX_TEST_SQLITE_SHARED_TEMPLATES=${QX_SQLITE_TEMPLATES}")
    else()
      set(param PostgreSQL)
      set(env "QT_QPA_PLATFORM=offscreen;QX_TEST_ENGINE=postgres;QX_TEST_PG_SHARED_TEMPLATES=qxt_shared")
    endif()
    set(reports ${run}/${part}_reports)
    file(MAKE_DIRECTORY ${reports})
    list(APPEND env "QX_TEST_SHARD_REPORTS=${reports}")
    if(screens)
      if(engine STREQUAL "sqlite")
        list(GET screens 0 screen)
      else()
        list(GET screens 1 screen)
      endif()
      list(APPEND env "QX_TEST_SCREEN=${screen}")
    endif()
    foreach(shard IN LISTS shards)
      file(MAKE_DIRECTORY ${run}/${part}_${shard}_${engine})
      _qx_entry(acc ${part}_${shard}_${engine} ${program}
                "--qx_sources=${files} --gtest_filter=*.${shard}/${param}" "${env}" ${engine} 600
                ${run}/${part}_${shard}_${engine} SETS ${part}_shards_${engine})
    endforeach()
    if(summary)
      file(MAKE_DIRECTORY ${run}/${part}_${summary}_${engine})
      _qx_entry(acc ${part}_${summary}_${engine} ${program}
                "--qx_sources=${files} --gtest_filter=*.${summary}/${param}" "${env}" ${engine} 120
                ${run}/${part}_${summary}_${engine} REQUIRES ${part}_shards_${engine})
    endif()
  endforeach()
  set(${out} "${acc}" PARENT_SCOPE)
endfunction()

# The entries of a group's program, appended to the variables named by
# parts_out (one per part and engine, as the parts were declared) and
# programs_out (one per program and engine: each start of a program pays
# for the static set-up of all its parts' libraries and the choice among
# all its tests, and at five times today's code it would start 900 times).
function(_qx_test_entries program parts parts_out programs_out)
  set(engines "sqlite;postgres")
  set(sqlite_filter "--gtest_filter=*/SQLite:*/SQLite/*")
  set(postgres_filter "--gtest_filter=*/PostgreSQL:*/PostgreSQL/*")
  set(sqlite_env "QT_QPA_PLATFORM=offscreen;QX_TEST_ENGINE=sqlite;QX_TEST_SQLITE_SHARED_TEMPLATES=${QX_SQLITE_TEMPLATES}")
  set(postgres_env "QT_QPA_PLATFORM=offscreen;QX_TEST_ENGINE=postgres;QX_TEST_PG_SHARED_TEMPLATES=qxt_shared")
  set(unit_env "QT_QPA_PLATFORM=offscreen")
  set(by_part "${${parts_out}}")
  set(by_program "${${programs_out}}")
  set(unit_files)
  set(db_files)
  foreach(part IN LISTS parts)
    get_property(info GLOBAL PROPERTY QX_TEST_PART_${part})
    string(REPLACE "|" ";" info "${info}")
    list(GET info 0 kind)
    list(GET info 1 files)
    list(GET info 2 dir)
    get_property(shards GLOBAL PROPERTY QX_TEST_SHARDS_${part})
    if(shards)
      _qx_shard_entries(by_part ${program} ${part} "${files}")
      _qx_shard_entries(by_program ${program} ${part} "${files}")
    elseif(kind STREQUAL "db")
      list(APPEND db_files ${files})
      foreach(engine IN LISTS engines)
        _qx_entry(by_part ${part}_${engine} ${program} "--qx_sources=${files} ${${engine}_filter}"
                  "${${engine}_env}" ${engine} 600 "${dir}")
      endforeach()
    else()
      list(APPEND unit_files ${files})
      _qx_entry(by_part ${part} ${program} "--qx_sources=${files}" "${unit_env}" "" 600 "${dir}")
    endif()
  endforeach()
  # Each program entry runs in a folder of its own, as each part did.
  set(run ${CMAKE_BINARY_DIR}/test-runs)
  if(unit_files)
    list(JOIN unit_files "," files)
    file(MAKE_DIRECTORY ${run}/${program})
    _qx_entry(by_program ${program} ${program} "--qx_sources=${files}" "${unit_env}" "" 1800 ${run}/${program})
  endif()
  if(db_files)
    list(JOIN db_files "," files)
    foreach(engine IN LISTS engines)
      file(MAKE_DIRECTORY ${run}/${program}_${engine})
      _qx_entry(by_program ${program}_${engine} ${program} "--qx_sources=${files} ${${engine}_filter}"
                "${${engine}_env}" ${engine} 1800 ${run}/${program}_${engine})
    endforeach()
  endif()
  set(${parts_out} "${by_part}" PARENT_SCOPE)
  set(${programs_out} "${by_program}" PARENT_SCOPE)
endfunction()

# Makes the group programs once every folder has declared its tests. A
# group's program compiles the sources of all its parts itself, so a unity
# batch spans parts: the inline code of GoogleTest, Qt and the standard
# library that every test file instantiates is generated once per batch
# (QX_TEST_UNITY_BATCH_SIZE files) instead of once per part of one to five (a part stays a target
# that callers configure, and lends the program its settings).
function(_qx_test_programs)
  get_property(groups GLOBAL PROPERTY QX_TEST_GROUPS)
  set(by_part)
  set(by_program)
  foreach(group IN LISTS groups)
    get_property(parts GLOBAL PROPERTY QX_TEST_GROUP_${group})
    set(program qx_tests_${group})
    add_executable(${program})
    set(seen)
    set(widgets OFF)
    set(automoc OFF)
    foreach(part IN LISTS parts)
      get_target_property(sources ${part} SOURCES)
      get_target_property(dir ${part} SOURCE_DIR)
      # A source shared by two parts (a fixture) is compiled once.
      foreach(src IN LISTS sources)
        get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${dir}")
        if(abs IN_LIST seen)
          continue()
        endif()
        list(APPEND seen "${abs}")
        # Source properties belong to the folder that set them.
        foreach(prop SKIP_UNITY_BUILD_INCLUSION SKIP_AUTOMOC COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES)
          get_source_file_property(value "${abs}" DIRECTORY "${dir}" ${prop})
          if(NOT value STREQUAL "NOTFOUND")
            set_source_files_properties("${abs}" PROPERTIES ${prop} "${value}")
          endif()
        endforeach()
        target_sources(${program} PRIVATE "${abs}")
      endforeach()
      foreach(prop INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
        get_target_property(value ${part} ${prop})
        if(value)
          set_property(TARGET ${program} APPEND PROPERTY ${prop} ${value})
        endif()
      endforeach()
      get_target_property(libs ${part} LINK_LIBRARIES)
      if(libs)
        target_link_libraries(${program} PRIVATE ${libs})
      endif()
      get_target_property(deps ${part} MANUALLY_ADDED_DEPENDENCIES)
      if(deps)
        add_dependencies(${program} ${deps})
      endif()
      get_target_property(w ${part} QX_TEST_WIDGETS)
      if(w)
        set(widgets ON)
      endif()
      get_target_property(m ${part} AUTOMOC)
      if(m)
        set(automoc ON)
      endif()
      # The part's own objects are not built: the program compiles them.
      set_target_properties(${part} PROPERTIES EXCLUDE_FROM_ALL ON AUTOMOC OFF)
    endforeach()
    foreach(prop INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      get_target_property(value ${program} ${prop})
      if(value)
        list(REMOVE_DUPLICATES value)
        set_property(TARGET ${program} PROPERTY ${prop} ${value})
      endif()
    endforeach()
    if(widgets)
      target_precompile_headers(${program} REUSE_FROM qx_pch_widgets_test)
    else()
      target_precompile_headers(${program} REUSE_FROM qx_pch_core_test)
    endif()
    set_target_properties(${program} PROPERTIES AUTOMOC ${automoc} UNITY_BUILD_BATCH_SIZE ${QX_TEST_UNITY_BATCH_SIZE})
    target_link_libraries(${program} PRIVATE qx_test_main GTest::gtest GTest::gmock)
    if(QX_TEST_NO_PIE)
      target_link_options(${program} PRIVATE -no-pie)
    endif()
    _qx_test_entries(${program} "${parts}" by_part by_program)
  endforeach()
  # CTest reads this script with the build folder's entries: by default one
  # entry per program and engine; with QX_TEST_PARTS set (scripts/test.sh
  # sets it when given -R or -E) one per part and engine, named as the parts
  # are declared, so a part's name selects its tests.
  set(script ${CMAKE_BINARY_DIR}/qx_test_entries.cmake)
  file(GENERATE OUTPUT ${script} CONTENT
       "if(\"\$ENV{QX_TEST_PARTS}\")\n${by_part}else()\n${by_program}endif()\n")
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  if(groups)
    # The test databases' templates are made once per run and shared by its
    # processes (tests/support/test_database.cpp); none outlives the run.
    add_test(NAME qx_pg_templates_before COMMAND qx_test_pg_templates qxt_shared)
    set_tests_properties(qx_pg_templates_before PROPERTIES
      FIXTURES_SETUP qx_pg_template LABELS postgres TIMEOUT 120)
    add_test(NAME qx_pg_templates_after COMMAND qx_test_pg_templates qxt_shared)
    set_tests_properties(qx_pg_templates_after PROPERTIES
      FIXTURES_CLEANUP qx_pg_template LABELS postgres TIMEOUT 120)
    add_test(NAME qx_sqlite_templates_before COMMAND ${CMAKE_COMMAND} -E rm -rf ${QX_SQLITE_TEMPLATES})
    set_tests_properties(qx_sqlite_templates_before PROPERTIES
      FIXTURES_SETUP qx_sqlite_template LABELS sqlite)
    add_test(NAME qx_sqlite_templates_after COMMAND ${CMAKE_COMMAND} -E rm -rf ${QX_SQLITE_TEMPLATES})
    set_tests_properties(qx_sqlite_templates_after PROPERTIES
      FIXTURES_CLEANUP qx_sqlite_template LABELS sqlite)
  endif()
endfunction()
if(QX_BUILD_TESTS)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _qx_test_programs)
endif()
