# Tests only the Windows build has, and the wine session in which every
# test of a cross-compiled build runs the tool.

# Failing standard streams end the run with a message, as on POSIX.
add_test(NAME windows.stream_failures_end_the_run
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/streams/stream_failures.sh"
                 --platform windows ${tool})

# At a console the pause waits for a key.
add_test(NAME windows.console_pause_waits_for_a_key
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/console_pause.sh"
                 "${QUORVANE_EMAIL}" ${tool})

# At a console the texts read as their Chinese whatever the console's code
# page, and typed Chinese comes back intact; redirected streams keep GBK.
add_test(NAME windows.console_reads_as_chinese
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/console_chinese.sh"
                 "${banner_web_address}" "${QUORVANE_EMAIL}" ${tool})

# The banner names the page beside quorvane.exe, wherever its folder lies.
add_test(NAME windows.banner_names_the_page_beside_the_program
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/banner_names_the_page.sh"
                 $<TARGET_FILE_DIR:quorvane> ${CMAKE_CROSSCOMPILING_EMULATOR})

# The console's conversions on their own. The cross compiler's C++ library
# has no std::mutex, which GoogleTest needs, so the test is a plain program
# that says what failed and ends with status 1.
add_executable(quorvane_win32_unit_tests ../console/wide_text_win32_test.cpp)
target_link_libraries(quorvane_win32_unit_tests PRIVATE quorvane_console)
add_test(NAME windows.console_conversions COMMAND quorvane_win32_unit_tests)

# GetLastError's table through the fake platform: every code as the
# commands say it, in Chinese.
add_executable(quorvane_system_error_win32_tests ../console/system_error_win32_test.cpp)
target_link_libraries(quorvane_system_error_win32_tests PRIVATE quorvane_commands quorvane_console)
add_test(NAME windows.system_errors_in_chinese
         COMMAND quorvane_system_error_win32_tests)

# The hex file's store on its own: locks of live and of vanished writers,
# two writers at once, saves whose rename fails.
add_executable(quorvane_hex_store_win32_tests ../hexfile/hex_store_win32_test.cpp)
target_link_libraries(quorvane_hex_store_win32_tests PRIVATE quorvane_console)
add_test(NAME windows.hex_store_locks_and_failed_saves
         COMMAND quorvane_hex_store_win32_tests)

# The font library: Chinese file names, devices, folders, gzip, files
# FreeType cannot open, GB2312 from code page 936. Wine sees the fixtures and
# Debian's console fonts on its drive Z:.
add_executable(quorvane_fonts_win32_tests ../fonts/fonts_win32_test.cpp)
target_link_libraries(quorvane_fonts_win32_tests PRIVATE quorvane_fonts)
add_test(NAME windows.font_files
         COMMAND quorvane_fonts_win32_tests "Z:${PROJECT_SOURCE_DIR}/fonts/fixtures"
                 "Z:/usr/share/consolefonts")
# zlib and FreeType are linked in: the fonts need no DLL that Windows does
# not ship.
add_test(NAME windows.fonts_import_only_system_dlls
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/imports_only_system_dlls.sh"
                 "${CMAKE_OBJDUMP}" $<TARGET_FILE:quorvane_fonts_win32_tests>)

# --hex with standard input from a pipe a program holds open: lines
# already in the pipe are read on, an empty pipe first brings the save and
# the prompt. A program of its own makes the pipe, as wine gives a shell's
# pipe no Windows pipe's state.
add_executable(quorvane_held_pipe_input windows/held_pipe_input.cpp)
target_link_libraries(quorvane_held_pipe_input PRIVATE quorvane_warnings)
add_test(NAME windows.hex_from_a_held_pipe
         COMMAND quorvane_held_pipe_input $<TARGET_FILE:quorvane>)

# --hex: devices, folders and read-only files refused, locks of live and
# of killed writers, a save that finds no room, attributes kept.
add_executable(quorvane_hold_lock windows/hold_lock.cpp)
target_link_libraries(quorvane_hold_lock PRIVATE quorvane_warnings)
add_test(NAME windows.hex_file_store
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/hex_store.sh"
                 "${OBJCOPY}" $<TARGET_FILE:quorvane_hold_lock> ${tool})

# FreeType's formats read as the Linux build reads them: the same runs of
# both builds give the same texts, display images and maps.
set(QUORVANE_LINUX_TOOL "${PROJECT_SOURCE_DIR}/build/quorvane"
    CACHE FILEPATH "The Linux build's tool, which the Windows one is compared with")
add_test(NAME windows.fonts_read_as_on_linux
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/same_as_linux.sh"
                 "${QUORVANE_LINUX_TOOL}" "${SREC_CAT}"
                 /usr/share/fonts/truetype/misaki/misaki_gothic.ttf
                 "${PROJECT_SOURCE_DIR}/fonts/fixtures/placed_bdf.py" ${tool})

# A Chinese font name, display file name and --chars text, read from the
# wide command line.
add_test(NAME windows.chinese_names_and_text
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/chinese_names.sh"
                 "${OBJCOPY}" ${tool})

# quorvane message and show --message with a Chinese map file name and
# message, from the command line, a file and standard input.
add_test(NAME windows.message_in_chinese
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/message_chinese.sh"
                 ${tool})

if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine")
  get_property(tool_tests DIRECTORY PROPERTY TESTS)
  set(session "${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_session.sh")
  add_test(NAME wine.start COMMAND bash "${session}" start)
  add_test(NAME wine.stop COMMAND bash "${session}" stop)
  set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
  set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
  set_tests_properties(${tool_tests} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 60)
  # The prefix lives in the build tree, so a run never touches the user's
  # own wine set-up, and a fresh build tree starts from a fresh prefix.
  set_tests_properties(${tool_tests} wine.start wine.stop PROPERTIES
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix;WINEDEBUG=-all")
endif()

# quorvane.exe must start on a bare Windows: it may import only DLLs that
# Windows itself ships, none of the compiler's runtime.
add_test(NAME windows.imports_only_system_dlls
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/imports_only_system_dlls.sh"
                 "${CMAKE_OBJDUMP}" $<TARGET_FILE:quorvane>)
