# Every library and program made of a folder takes its sources the same way: the .cpp and .h files
# of the folder (RECURSE: and of its subfolders), less the files named after EXCLUDE (another
# target's files in the same folder), or only the files whose names match MATCHING (a test
# folder's test programs). A program of one source file names that file instead.
function(velmor_folder_sources out)
  cmake_parse_arguments(arg "RECURSE" "MATCHING" "EXCLUDE" ${ARGN})
  set(glob GLOB)
  if(arg_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(name ${arg_EXCLUDE})
    get_filename_component(path ${name} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(REMOVE_ITEM sources ${path})
  endforeach()
  if(arg_MATCHING)
    list(FILTER sources INCLUDE REGEX "${arg_MATCHING}")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
