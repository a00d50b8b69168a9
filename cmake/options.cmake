set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
math(EXPR ZEMU_WIDTH "${CMAKE_SIZEOF_VOID_P} * 8")

# Every float operation rounds on its own, in the order written: that is what the effects sound like.
add_compile_options(-msse2 -mfpmath=sse -ffp-contract=off -fno-math-errno)

if(WIN32)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX=1 UNICODE _WIN32_WINNT=0x0601)
  add_compile_options(-ffunction-sections) # not -fdata-sections, with which zeroed tables take room in the file
  add_link_options(-static -Wl,--gc-sections) # users have no compiler runtime installed
  if(ZEMU_WIDTH EQUAL 32)
    add_compile_options(-mstackrealign) # hosts call in on a stack that is aligned to 4 bytes only
    add_compile_options(-faligned-new=8) # so is the heap to 8, though the compiler assumes 16
  endif()
endif()

set(ZEMU_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or nothing")
if(ZEMU_SANITIZERS)
  add_compile_options(-fsanitize=${ZEMU_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZEMU_SANITIZERS})
endif()

# What all of the project's own code is compiled with.
add_library(zemu_options INTERFACE)
target_include_directories(zemu_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(zemu_options INTERFACE -Wall -Wextra -Wpedantic -Wfloat-conversion -Woverloaded-virtual -Werror)
