# The Windows zip: quorvane.exe with the page and the README beside it,
# their text in CR LF line ends for Windows editors.

# A copy of `source` with CR LF line ends, made again when it changes.
function(quorvane_crlf_copy source destination)
  file(READ "${source}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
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
# The README, then what the zip itself holds and FreeType's credit, which
# its licence (FTL.txt, beside it) asks of a program built with it.
# The README speaks of quorvane.exe and the page beside it.
include(installed_text.cmake)
set(installed_text_dir "${CMAKE_CURRENT_BINARY_DIR}/installed_text")
quorvane_installed_text("${PROJECT_SOURCE_DIR}/README.md"
                        "${installed_text_dir}/README.md" quorvane.exe
                        dotmatrix.html "start dotmatrix.html")
file(READ "${installed_text_dir}/README.md" readme)
configure_file(windows_zip_readme.md "${CMAKE_CURRENT_BINARY_DIR}/windows_zip_readme.md" @ONLY)
file(READ "${CMAKE_CURRENT_BINARY_DIR}/windows_zip_readme.md" zip_readme)
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/README.md" "${readme}${zip_readme}")
quorvane_crlf_copy("${CMAKE_CURRENT_BINARY_DIR}/README.md" "${crlf_dir}/README.txt")
install(FILES "${crlf_dir}/README.txt" DESTINATION .)
quorvane_crlf_copy("${QUORVANE_FREETYPE_SOURCE}/docs/FTL.TXT" "${crlf_dir}/FTL.txt")
install(FILES "${crlf_dir}/FTL.txt" DESTINATION .)
# The user's pages the README links to, in docs/ beside it.
foreach(name IN LISTS QUORVANE_USER_DOCS)
  quorvane_installed_text("${PROJECT_SOURCE_DIR}/docs/${name}"
                          "${installed_text_dir}/docs/${name}" quorvane.exe
                          dotmatrix.html "start dotmatrix.html")
  quorvane_crlf_copy("${installed_text_dir}/docs/${name}" "${crlf_dir}/docs/${name}")
  install(FILES "${crlf_dir}/docs/${name}" DESTINATION docs)
endforeach()
install(TARGETS ${QUORVANE_INSTALLED_TOOL} RUNTIME DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME "quorvane-${PROJECT_VERSION}-win64")
