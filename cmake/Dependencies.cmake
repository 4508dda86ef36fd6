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
# a real JVM link libjvm. A cross build takes the headers of this machine's
# JDK, which are the same for every Linux processor, and builds no test that
# starts a JVM.
if(CMAKE_CROSSCOMPILING)
  find_program(SANDBOX_HOST_JAVA java REQUIRED)
  get_filename_component(SANDBOX_HOST_JAVA ${SANDBOX_HOST_JAVA} REALPATH)
  get_filename_component(SANDBOX_HOST_JDK ${SANDBOX_HOST_JAVA}/../.. ABSOLUTE)
  find_path(JAVA_INCLUDE_PATH jni.h PATHS ${SANDBOX_HOST_JDK}/include
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(JNI_INCLUDE_DIRS ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH}/linux)
else()
  find_package(JNI REQUIRED COMPONENTS JVM)
endif()

if(SANDBOX_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

if(SANDBOX_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
