# Settings every target links: strict Qt defines and warnings.
add_library(harlune_common_cfg INTERFACE)
# Includes name their path from the source root ("downloader/storage/Config.h"), so which
# header an include reaches never depends on the order of include folders.
target_include_directories(harlune_common_cfg INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(harlune_common_cfg INTERFACE
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_USE_QSTRINGBUILDER
  QT_NO_FOREACH
  QT_DISABLE_DEPRECATED_BEFORE=0x050F00
  HARLUNE_VERSION="${PROJECT_VERSION}")
target_compile_options(harlune_common_cfg INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(HARLUNE_WERROR)
  target_compile_options(harlune_common_cfg INTERFACE -Werror)
endif()
if(HARLUNE_SANITIZE)
  target_sources(harlune_common_cfg INTERFACE "${PROJECT_SOURCE_DIR}/cmake/SanitizerKeepLoaded.cpp"
                                              "${PROJECT_SOURCE_DIR}/cmake/SanitizerReportFiles.cpp")
  # The program's own dlclose must be the one every library calls.
  target_link_options(harlune_common_cfg INTERFACE "-Wl,--export-dynamic-symbol=dlclose")
endif()

# Writes a file made at configure time only when its text changes: rewriting it with the same text
# would make every resource built from it, and every program linking those, build again.
function(harlune_write_file path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

# A static library made of every source file of one folder (not its subfolders), so adding a
# class needs no build edit. main.cpp files are left to the program targets.
function(harlune_folder_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC harlune_common_cfg ${ARG_LIBS})
endfunction()

# The widget kit: one source compiled once per deliverable, a define selecting the flavour
# (HARLUNE_KIT_CONVERTER, HARLUNE_KIT_DOWNLOADER or HARLUNE_KIT_ACCOUNTS). Its images and style
# sheets are in HARLUNE_KIT_QRC, which each program (and kit test) compiles in.
set(HARLUNE_KIT_DIR "${PROJECT_SOURCE_DIR}/common/widgets")
set(HARLUNE_KIT_QRC "${PROJECT_SOURCE_DIR}/resources/widgets/dialogs.qrc"
                    "${PROJECT_SOURCE_DIR}/resources/widgets/controls.qrc")
function(harlune_widget_kit name flavour)
  file(GLOB sources CONFIGURE_DEPENDS "${HARLUNE_KIT_DIR}/*.cpp" "${HARLUNE_KIT_DIR}/*.h" "${HARLUNE_KIT_DIR}/*.ui")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(flavour STREQUAL "ACCOUNTS")
    # Compiled into libwendle.so: hidden, so it never interposes on the host's own kit.
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  target_compile_definitions(${name} PUBLIC HARLUNE_KIT_${flavour})
  target_include_directories(${name} PUBLIC "${HARLUNE_KIT_DIR}")
  target_link_libraries(${name} PUBLIC harlune_common_cfg harlune_core Qt5::Widgets Qt5::Svg Qt5::X11Extras ${ARGN})
endfunction()

# Registers every tst_*.cpp of the calling folder as one test, linked with LIBS and labelled.
function(harlune_folder_tests)
  cmake_parse_arguments(ARG "GUI" "" "LIBS;LABELS;EXTRA_SOURCES" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
  foreach(src IN LISTS tests)
    get_filename_component(name "${src}" NAME_WE)
    if(ARG_GUI)
      harlune_add_test(${name} GUI SOURCES "${src}" ${ARG_EXTRA_SOURCES} LIBS ${ARG_LIBS} LABELS ${ARG_LABELS})
    else()
      harlune_add_test(${name} SOURCES "${src}" ${ARG_EXTRA_SOURCES} LIBS ${ARG_LIBS} LABELS ${ARG_LABELS})
    endif()
  endforeach()
endfunction()
