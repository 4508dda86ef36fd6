# Every third-party library comes from a Debian package (scripts/deps).
# Libraries without a usable CMake package get an imported target here, so the
# rest of the build only ever names targets.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(Freetype REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# The command line's parser (header-only).
find_package(CLI11 CONFIG REQUIRED)
# The content files' reader (TOML).
find_package(tomlplusplus CONFIG REQUIRED)
# Bullet's own CMake package names files that are not shipped.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship neither CMake nor pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
set(RECAST_LIBRARIES)
foreach(component DetourCrowd DetourTileCache Detour Recast)
  find_library(RECAST_${component}_LIBRARY ${component} REQUIRED)
  list(APPEND RECAST_LIBRARIES ${RECAST_${component}_LIBRARY})
endforeach()
add_library(sandbox_recast INTERFACE)
target_include_directories(sandbox_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(sandbox_recast INTERFACE ${RECAST_LIBRARIES})
add_library(Sandbox::Recast ALIAS sandbox_recast)

# The host bridge compiles against the JDK's headers; only the tests that run
# a real JVM link libjvm.
find_package(JNI REQUIRED COMPONENTS JVM)

if(SANDBOX_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

if(SANDBOX_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
