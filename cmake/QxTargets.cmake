# SPDX-License-Identifier: GPL-3.0-or-later
# One place for the flags, precompiled headers and test wiring of every target.

set(QX_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(QX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Shared precompiled Qt headers: one PCH built once and reused by every target.
add_library(qx_pch_core STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(qx_pch_core PUBLIC Qt6::Core Qt6::Sql)
target_precompile_headers(qx_pch_core PRIVATE
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QHash> <QMap> <QList>
  <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>
  <memory> <vector> <string> <functional> <stdexcept> <optional>)
set_target_properties(qx_pch_core PROPERTIES AUTOMOC OFF)
target_compile_options(qx_pch_core PRIVATE ${QX_WARNINGS})

add_library(qx_pch_widgets STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(qx_pch_widgets PUBLIC Qt6::Core Qt6::Sql Qt6::Widgets)
target_precompile_headers(qx_pch_widgets PRIVATE
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QHash> <QMap> <QList>
  <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>
  <QWidget> <QDialog> <QMessageBox> <QApplication> <QMainWindow>
  <memory> <vector> <string> <functional> <stdexcept> <optional>)
set_target_properties(qx_pch_widgets PROPERTIES AUTOMOC OFF)
target_compile_options(qx_pch_widgets PRIVATE ${QX_WARNINGS})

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
  else()
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql)
    target_precompile_headers(${name} REUSE_FROM qx_pch_core)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# qx_test(NAME SOURCES ... LIBS ... [WIDGETS])
# A GoogleTest program run headless as one CTest test.
function(qx_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock qx_test_main)
  if(ARG_WIDGETS)
    target_precompile_headers(${name} REUSE_FROM qx_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM qx_pch_core)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# qx_db_test(NAME SOURCES ... LIBS ...)
# A GoogleTest program whose suites are instantiated over the engines
# (qx::test::engines()); CTest runs it twice: NAME_sqlite and NAME_postgres
# (label "postgres", needs the server that scripts/test.sh starts).
function(qx_db_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qx_test_support GTest::gtest GTest::gmock qx_test_main)
  if(ARG_WIDGETS)
    target_precompile_headers(${name} REUSE_FROM qx_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM qx_pch_core)
  endif()
  add_test(NAME ${name}_sqlite COMMAND ${name} --gtest_filter=*/SQLite:*/SQLite/*)
  set_tests_properties(${name}_sqlite PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QX_TEST_ENGINE=sqlite" TIMEOUT 600 LABELS sqlite)
  add_test(NAME ${name}_postgres COMMAND ${name} --gtest_filter=*/PostgreSQL:*/PostgreSQL/*)
  set_tests_properties(${name}_postgres PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QX_TEST_ENGINE=postgres" TIMEOUT 600 LABELS postgres)
endfunction()
