# Packs skins/standard/ into the archive that every library carries as a resource. Linking zemu_skin brings it in.
find_program(ZEMU_PYTHON python3 REQUIRED)
set(ZEMU_SKIN_ARCHIVE ${PROJECT_BINARY_DIR}/standard.zarc)

block()
  set(skin ${PROJECT_SOURCE_DIR}/skins/standard)
  set(packer ${PROJECT_SOURCE_DIR}/tools/pack_skin.py)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${skin}/*)

  # Rewritten only when it changes, so that removing a file packs the skin again too.
  set(file_list ${PROJECT_BINARY_DIR}/skin_files.txt)
  file(CONFIGURE OUTPUT ${file_list} CONTENT "${files}")

  add_custom_command(
    OUTPUT ${ZEMU_SKIN_ARCHIVE}
    COMMAND ${ZEMU_PYTHON} ${packer} ${skin} ${ZEMU_SKIN_ARCHIVE}
    DEPENDS ${packer} ${file_list} ${files}
    VERBATIM)
  add_custom_target(zemu_skin_archive DEPENDS ${ZEMU_SKIN_ARCHIVE})
endblock()

add_library(zemu_skin INTERFACE)
add_dependencies(zemu_skin zemu_skin_archive)

if(WIN32)
  enable_language(RC)
  file(CONFIGURE OUTPUT skin.rc CONTENT [[
LANGUAGE 9, 1
"SKINS/STANDARD" ZARC "@ZEMU_SKIN_ARCHIVE@"
]])
  set_source_files_properties(${PROJECT_BINARY_DIR}/skin.rc PROPERTIES OBJECT_DEPENDS ${ZEMU_SKIN_ARCHIVE})
  add_library(zemu_skin_resource OBJECT ${PROJECT_BINARY_DIR}/skin.rc)
  add_dependencies(zemu_skin_resource zemu_skin_archive)
  target_sources(zemu_skin INTERFACE $<TARGET_OBJECTS:zemu_skin_resource>)
endif()
