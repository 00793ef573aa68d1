# The Linux install tree, a Debian package and a tarball of the same tree.

install(TARGETS ${QUORVANE_INSTALLED_TOOL} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES ${page_files} ${page_built_files} DESTINATION "${QUORVANE_PAGE_DIR}")
# The READMEs, the records of changes and the user's pages they link to,
# in Chinese and English, beside them as in the source tree, speaking of
# the installed tool and page. Without a Debian package's copyright file,
# the licence is LICENSE beside them.
include(installed_text.cmake)
set(installed_page "${CMAKE_INSTALL_FULL_DATADIR}/quorvane/dotmatrix.html")
set(installed_text_dir "${CMAKE_CURRENT_BINARY_DIR}/installed_text")
if(NOT QUORVANE_DEBIAN_PACKAGE)
  install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()
quorvane_installed_texts(texts)
foreach(text IN LISTS texts)
  quorvane_installed_text("${PROJECT_SOURCE_DIR}/${text}"
                          "${installed_text_dir}/${text}" quorvane
                          "${installed_page}" "xdg-open ${installed_page}")
  get_filename_component(folder "${text}" DIRECTORY)
  install(FILES "${installed_text_dir}/${text}"
          DESTINATION "${CMAKE_INSTALL_DOCDIR}/${folder}")
endforeach()
# Where bash-completion looks for a command's completion when it is first
# completed.
install(FILES "${PROJECT_SOURCE_DIR}/packaging/completion/quorvane.bash"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions"
        RENAME quorvane)

set(QUORVANE_INSTALLED_PAGE "${CMAKE_INSTALL_FULL_DATADIR}/quorvane/dotmatrix.html")
set(QUORVANE_INSTALLED_DOC "${CMAKE_INSTALL_FULL_DOCDIR}/README.md")
set(QUORVANE_INSTALLED_DOCS "${CMAKE_INSTALL_FULL_DOCDIR}/docs/")
set(QUORVANE_INSTALLED_CHANGELOG "${CMAKE_INSTALL_FULL_DOCDIR}/CHANGELOG.md")
set(QUORVANE_INSTALLED_COMPLETION
    "${CMAKE_INSTALL_FULL_DATADIR}/bash-completion/completions/quorvane")
# The man page in English, and in Chinese where man looks under a zh_CN
# locale.
configure_file(quorvane.1.in "${CMAKE_CURRENT_BINARY_DIR}/quorvane.1" @ONLY)
configure_file(quorvane.zh_CN.1.in "${CMAKE_CURRENT_BINARY_DIR}/quorvane.zh_CN.1"
               @ONLY)

if(NOT QUORVANE_DEBIAN_PACKAGE)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/quorvane.1"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/quorvane.zh_CN.1"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/zh_CN/man1"
          RENAME quorvane.1)
else()
  # The package's version comes from project(); a changelog whose latest
  # entry names another version would describe some other package.
  file(STRINGS debian/changelog latest_entry LIMIT_COUNT 1)
  if(NOT latest_entry MATCHES "^quorvane \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog: the latest entry is "
                        "\"${latest_entry}\", not version ${PROJECT_VERSION}")
  endif()

  # The version has no Debian revision, so this is a native package and
  # its changelog is changelog.gz, not changelog.Debian.gz.
  # Compressed without a name or a time stamp, so that the same sources
  # make the same package.
  find_program(GZIP gzip REQUIRED)
  set(gzipped)
  foreach(pair "quorvane.1.gz|${CMAKE_CURRENT_BINARY_DIR}/quorvane.1"
               "quorvane.zh_CN.1.gz|${CMAKE_CURRENT_BINARY_DIR}/quorvane.zh_CN.1"
               "changelog.gz|${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 output)
    list(GET pair 1 input)
    add_custom_command(OUTPUT "${output}"
                       COMMAND "${GZIP}" -9n -c "${input}" > "${output}"
                       DEPENDS "${input}" VERBATIM)
    list(APPEND gzipped "${CMAKE_CURRENT_BINARY_DIR}/${output}")
  endforeach()
  add_custom_target(quorvane_debian_files ALL DEPENDS ${gzipped})

  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/quorvane.1.gz"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/quorvane.zh_CN.1.gz"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/zh_CN/man1"
          RENAME quorvane.1.gz)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz"
                debian/copyright
          DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dot-matrix page is in Chinese; without a CJK font its text shows as
# boxes. Its style names these fonts' families (web/dotmatrix.html).
# The completion it installs loads only through bash-completion. The
# README's first example puts Misaki Gothic's hanzi into a display file.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei, bash-completion, fonts-misaki")
# CPack puts the summary first and indents these lines as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorvane turns the bitmap of one character of a dot-matrix light display
into Intel HEX data records for the display's character memory. It asks
for the character's number and its eight bytes, in Chinese, and prints the
records; it reads a whole font from a script as well, or puts the records
straight into the display's hex file.

The package brings the dot-matrix page, which draws a character or
renders it from a font and gives its bytes, to open in a browser offline.")
