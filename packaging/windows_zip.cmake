# The Windows zip: quorvane.exe with the page, the READMEs, the record of
# changes and the licence beside it, their text in CR LF line ends for
# Windows editors.

# A copy of `source` with CR LF line ends, made again when it changes.
# With BOM, a text begins with UTF-8's byte order mark, by which Notepad
# on a Chinese Windows reads it as UTF-8 rather than in the code page.
function(quorvane_crlf_copy source destination)
  cmake_parse_arguments(PARSE_ARGV 2 copy "BOM" "" "")
  file(READ "${source}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  if(copy_BOM)
    string(ASCII 239 187 191 bom)
    set(text "${bom}${text}")
  endif()
  file(WRITE "${destination}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
endfunction()

set(crlf_dir "${CMAKE_CURRENT_BINARY_DIR}/crlf")
foreach(page_file IN LISTS page_files)
  get_filename_component(name "${page_file}" NAME)
  quorvane_crlf_copy("${page_file}" "${crlf_dir}/${name}")
  install(FILES "${crlf_dir}/${name}" DESTINATION .)
endforeach()
# The page's core as it was built: one line of script, no text to convert.
install(FILES ${page_built_files} DESTINATION .)
# Each README, then what the zip itself holds and FreeType's credit, which
# its licence (FTL.txt, beside it) asks of a program built with it, in the
# README's language (windows_zip_readme.md for README.md,
# windows_zip_readme.en.md for README.en.md): README.txt, README.en.txt.
# They, the records of changes and the user's pages, each in Chinese and
# in English where the source has it, speak of quorvane.exe
# and the page beside it, link to README.txt where the source links to
# README.md, and begin with the byte order mark. The licence beside them
# is LICENSE.txt.
include(installed_text.cmake)
set(installed_text_dir "${CMAKE_CURRENT_BINARY_DIR}/installed_text")

# Writes `destination` from the text `source` as the zip has it.
function(quorvane_zip_text source destination)
  quorvane_installed_text("${source}" "${destination}" quorvane.exe
                          dotmatrix.html "start dotmatrix.html"
                          PLATFORM windows)
  file(READ "${destination}" text)
  string(REGEX REPLACE "\\]\\(((\\.\\./)*README(\\.en)?)\\.md" "](\\1.txt" text
                       "${text}")
  file(WRITE "${destination}" "${text}")
endfunction()

quorvane_installed_texts(texts)
foreach(text IN LISTS texts)
  quorvane_zip_text("${PROJECT_SOURCE_DIR}/${text}" "${installed_text_dir}/${text}")
  if(text MATCHES "^README(.*)\\.md$")
    set(language "${CMAKE_MATCH_1}")
    configure_file(windows_zip_readme${language}.md
                   "${CMAKE_CURRENT_BINARY_DIR}/windows_zip_readme${language}.md" @ONLY)
    file(READ "${installed_text_dir}/${text}" readme_text)
    file(READ "${CMAKE_CURRENT_BINARY_DIR}/windows_zip_readme${language}.md" zip_text)
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/README${language}.md" "${readme_text}${zip_text}")
    quorvane_crlf_copy("${CMAKE_CURRENT_BINARY_DIR}/README${language}.md"
                       "${crlf_dir}/README${language}.txt" BOM)
    install(FILES "${crlf_dir}/README${language}.txt" DESTINATION .)
  else()
    quorvane_crlf_copy("${installed_text_dir}/${text}" "${crlf_dir}/${text}" BOM)
    get_filename_component(folder "${text}" DIRECTORY)
    if(folder STREQUAL "")
      set(folder .)
    endif()
    install(FILES "${crlf_dir}/${text}" DESTINATION "${folder}")
  endif()
endforeach()
quorvane_crlf_copy("${QUORVANE_FREETYPE_SOURCE}/docs/FTL.TXT" "${crlf_dir}/FTL.txt")
quorvane_crlf_copy("${PROJECT_SOURCE_DIR}/LICENSE" "${crlf_dir}/LICENSE.txt")
install(FILES "${crlf_dir}/FTL.txt" "${crlf_dir}/LICENSE.txt" DESTINATION .)
install(TARGETS ${QUORVANE_INSTALLED_TOOL} RUNTIME DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME "quorvane-${PROJECT_VERSION}-win64")
