# Warning and sanitizer flags shared by every target of the project.
add_library(sandbox_options INTERFACE)
target_compile_options(sandbox_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<BOOL:${SANDBOX_WERROR}>:-Werror>)

if(SANDBOX_SANITIZE)
  target_compile_options(sandbox_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sandbox_options INTERFACE -fsanitize=address,undefined)
  # Compiled into each target; only an executable's own copy is linked in.
  target_sources(sandbox_options INTERFACE ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
endif()

# Every library a fuzz target links reports its coverage to libFuzzer; the
# fuzz targets themselves link the fuzzer's main.
if(SANDBOX_FUZZ)
  target_compile_options(sandbox_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
