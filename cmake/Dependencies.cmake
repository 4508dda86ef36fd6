# Every third-party library comes from a Debian package (scripts/deps).
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm CONFIG REQUIRED)

if(SANDBOX_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

if(SANDBOX_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
