# cmake -DDIR=<assets folder> -DVERSION=<game version> -P write_assets_manifest.cmake
# Writes DIR/velmora-assets.txt: "velmora-assets <version>", then every file of the folder, one
# relative path a line. The game refuses an assets folder whose manifest is missing, names
# another version or lists a file the folder lacks.
file(GLOB_RECURSE files RELATIVE ${DIR} ${DIR}/*)
list(FILTER files EXCLUDE REGEX "(^velmora-assets\\.txt|\\.tmp)$")
list(SORT files)
set(text "velmora-assets ${VERSION}\n")
foreach(file IN LISTS files)
    string(APPEND text "${file}\n")
endforeach()
file(WRITE ${DIR}/velmora-assets.txt.tmp "${text}")
file(COPY_FILE ${DIR}/velmora-assets.txt.tmp ${DIR}/velmora-assets.txt ONLY_IF_DIFFERENT)
file(REMOVE ${DIR}/velmora-assets.txt.tmp)
