# The .cpp files in and below a folder of the project.
function(zemu_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One folder of the framework, as the static library zemu_<name>.
# On Linux, tests/support/stand_in/<name>/ takes the place of its WINDOWS_FOLDER.
function(zemu_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "USES;WINDOWS_FOLDER" "")
  zemu_sources(sources ${name})
  list(FILTER sources EXCLUDE REGEX "/core/win32/(entry|once)\\.cpp$")
  if(arg_WINDOWS_FOLDER AND NOT WIN32)
    list(FILTER sources EXCLUDE REGEX "/${name}/${arg_WINDOWS_FOLDER}/[^/]*$")
    zemu_sources(stand_ins tests/support/stand_in/${name})
    set_source_files_properties(${stand_ins} PROPERTIES COMPILE_DEFINITIONS ZEMU_SKIN_ARCHIVE="${ZEMU_SKIN_ARCHIVE}")
    list(APPEND sources ${stand_ins})
  endif()
  if(NOT sources)
    add_library(zemu_${name} INTERFACE)
    target_link_libraries(zemu_${name} INTERFACE zemu_${arg_USES})
    return()
  endif()

  add_library(zemu_${name} STATIC ${sources})
  target_link_libraries(zemu_${name} PUBLIC zemu_options $<$<BOOL:${arg_USES}>:zemu_${arg_USES}>)
endfunction()

# The effect in effects/<name>/. A Windows build makes plugins/zemu_<name>_<width>bit.dll of it, and installs that when
# it has the width the effect SHIPS in. The 64-bit build makes every effect, for the tests and benchmarks.
function(zemu_effect name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHIPS" "")
  zemu_sources(sources effects/${name})
  if(NOT sources OR ZEMU_WIDTH LESS arg_SHIPS)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY ZEMU_EFFECTS ${name})

  # Objects, not an archive: nothing refers to the initialiser that registers the effect.
  add_library(zemu_${name} OBJECT ${sources})
  target_link_libraries(zemu_${name} PUBLIC zemu_dsp zemu_editor)
  if(NOT WIN32)
    return()
  endif()

  set(library zemu_${name}_${ZEMU_WIDTH}bit)
  add_library(${library} MODULE core/win32/entry.cpp core/win32/once.cpp)
  target_link_libraries(${library} PRIVATE zemu_${name} zemu_skin)
  target_link_options(${library} PRIVATE -s -Wl,--no-insert-timestamp)
  target_link_options(${library} PRIVATE -Wl,--wrap=pthread_once) # see core/win32/once.cpp
  set_target_properties(${library} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins)
  if(ZEMU_WIDTH EQUAL arg_SHIPS)
    install(TARGETS ${library} LIBRARY DESTINATION .)
  endif()
endfunction()
