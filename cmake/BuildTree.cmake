# A folder of the build that holds a program carries a marker file. A program that finds the marker
# beside itself runs from the build tree and keeps Velmor.ini, the default settings files and the
# backups in its own folder; the install never copies the marker, so an installed program keeps
# them in the user's data folder, whatever else the install holds.
set(VELMOR_BUILD_TREE_MARKER .velmor-build-tree)

function(velmor_mark_build_tree target)
  file(GENERATE OUTPUT "$<TARGET_FILE_DIR:${target}>/${VELMOR_BUILD_TREE_MARKER}"
       CONTENT "The programs in this folder were built here and keep their settings and backups here.\n")
endfunction()
