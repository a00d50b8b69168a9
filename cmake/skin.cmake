# Packs skins/standard/ into the archive that every library carries as a resource.
set(ZEMU_SKIN_ARCHIVE ${PROJECT_BINARY_DIR}/standard.zarc)
add_library(zemu_skin INTERFACE)
