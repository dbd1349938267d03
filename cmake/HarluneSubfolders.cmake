# Adds every direct subfolder of the calling folder that has a CMakeLists.txt, in name order, so a
# new part of a program needs no edit of its parent. Targets link each other by name, so the
# order does not matter.
function(harlune_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT entries)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}" AND EXISTS "${entry}/CMakeLists.txt")
      add_subdirectory("${entry}")
    endif()
  endforeach()
endfunction()
