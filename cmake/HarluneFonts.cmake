# Fonts of the interface: Open Sans from Debian, Poppins (OFL) fetched from the npm registry into the
# build tree at configure time. A missing font is logged at run time and the program still starts.
set(HARLUNE_FONT_DIR "${CMAKE_BINARY_DIR}/fonts")
file(MAKE_DIRECTORY "${HARLUNE_FONT_DIR}")

foreach(f OpenSans-Semibold OpenSans-Regular)
  if(EXISTS "/usr/share/fonts/truetype/open-sans/${f}.ttf")
    configure_file("/usr/share/fonts/truetype/open-sans/${f}.ttf" "${HARLUNE_FONT_DIR}/${f}.ttf" COPYONLY)
  endif()
endforeach()

set(_poppins_pkg "@expo-google-fonts/poppins@0.4.1")
set(_poppins_map
  "100Thin:Thin" "100Thin_Italic:ThinItalic" "200ExtraLight:ExtraLight" "200ExtraLight_Italic:ExtraLightItalic"
  "300Light:Light" "300Light_Italic:LightItalic" "400Regular:Regular" "400Regular_Italic:Italic"
  "500Medium:Medium" "500Medium_Italic:MediumItalic" "600SemiBold:SemiBold" "600SemiBold_Italic:SemiBoldItalic"
  "700Bold:Bold" "700Bold_Italic:BoldItalic" "800ExtraBold:ExtraBold" "800ExtraBold_Italic:ExtraBoldItalic"
  "900Black:Black" "900Black_Italic:BlackItalic")
if(NOT EXISTS "${HARLUNE_FONT_DIR}/Poppins-Regular.ttf")
  find_program(NPM_PROGRAM npm)
  if(NPM_PROGRAM)
    set(_tmp "${CMAKE_BINARY_DIR}/_poppins")
    file(REMOVE_RECURSE "${_tmp}")
    file(MAKE_DIRECTORY "${_tmp}")
    execute_process(COMMAND "${NPM_PROGRAM}" pack "${_poppins_pkg}" --silent
                    WORKING_DIRECTORY "${_tmp}" RESULT_VARIABLE _rc OUTPUT_VARIABLE _tgz
                    OUTPUT_STRIP_TRAILING_WHITESPACE TIMEOUT 180)
    if(_rc EQUAL 0)
      file(ARCHIVE_EXTRACT INPUT "${_tmp}/${_tgz}" DESTINATION "${_tmp}")
      foreach(pair IN LISTS _poppins_map)
        string(REPLACE ":" ";" pair "${pair}")
        list(GET pair 0 src)
        list(GET pair 1 dst)
        if(EXISTS "${_tmp}/package/${src}/Poppins_${src}.ttf")
          file(COPY_FILE "${_tmp}/package/${src}/Poppins_${src}.ttf" "${HARLUNE_FONT_DIR}/Poppins-${dst}.ttf")
        endif()
      endforeach()
    else()
      message(WARNING "Could not fetch ${_poppins_pkg}; the interface falls back to other fonts")
    endif()
    file(REMOVE_RECURSE "${_tmp}")
  endif()
endif()

# Writes a .qrc that lists the fonts found, under the prefix /font.
function(harlune_font_qrc out)
  file(GLOB fonts "${HARLUNE_FONT_DIR}/*.ttf")
  set(body "<RCC>\n  <qresource prefix=\"/font\">\n")
  foreach(f IN LISTS fonts)
    get_filename_component(n "${f}" NAME)
    # Stored uncompressed: the program registers each face where it lies instead of inflating a copy.
    string(APPEND body "    <file alias=\"${n}\" compression-algorithm=\"none\">${f}</file>\n")
  endforeach()
  string(APPEND body "  </qresource>\n</RCC>\n")
  harlune_write_file("${out}" "${body}")
endfunction()
