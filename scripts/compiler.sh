# Sourced by ./run and scripts/test.sh: the one C++ compiler of the program
# and of its tests, so that what CI tests is what users run. clang builds the
# tree for about half of g++'s CPU time (bench/README.md, "Build and CI");
# QX_CXX=g++ builds both with GCC.
#
# qx_compiler BUILD_DIR prints the compiler's path. CMake drops the options
# given to it when it meets another compiler in a cache, so a folder made
# with the other one starts from an empty cache.
qx_compiler() {
  local build=$1 cxx
  cxx=$(command -v "${QX_CXX:-clang++}") || { echo "Brak kompilatora ${QX_CXX:-clang++}." >&2; return 1; }
  if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=$cxx\$" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  echo "$cxx"
}
