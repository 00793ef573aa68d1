# The READMEs, the record of changes and the user's pages of docs/ as the
# packages install them: about the installed tool, not the source tree.
# What only the source tree has (building, testing, the developers' pages)
# stands in the source between "<!-- source tree -->" and
# "<!-- end source tree -->", or on a line ending in
# "<!-- source tree line -->", and is left out; so is what only Linux has
# ("<!-- linux -->", "<!-- end linux -->", "<!-- linux line -->": the man
# page, the paths under /usr) from the Windows zip, and what only Windows
# has ("windows" for "linux") from the Linux packages. The tool built in
# the tree and the page in it are named where they are installed.

# The texts the packages install, each as written in Chinese and, where
# the source has it, beside it its English twin: NAME.en.md beside a
# NAME.md at the top, en/NAME beside a page NAME of docs/. The zip holds
# README.md as README.txt, README.en.md as README.en.txt.
set(QUORVANE_TOP_TEXTS README.md CHANGELOG.md)
# The pages of docs/ for a user of the installed tool; the others are the
# developers' (the build, the tests, the benchmarks).
set(QUORVANE_USER_DOCS dialogue.md diff.md fonts.md glossary.md hex-file.md
                       message.md page.md show.md windows.md)

# Sets `result` to every text the packages install, by its path from the
# top of the source tree, each twin after its text.
function(quorvane_installed_texts result)
  set(texts)
  foreach(name IN LISTS QUORVANE_TOP_TEXTS)
    string(REGEX REPLACE "\\.md$" ".en.md" twin "${name}")
    list(APPEND texts "${name}")
    if(EXISTS "${PROJECT_SOURCE_DIR}/${twin}")
      list(APPEND texts "${twin}")
    endif()
  endforeach()
  foreach(name IN LISTS QUORVANE_USER_DOCS)
    list(APPEND texts "docs/${name}")
    if(EXISTS "${PROJECT_SOURCE_DIR}/docs/en/${name}")
      list(APPEND texts "docs/en/${name}")
    endif()
  endforeach()
  set(${result} ${texts} PARENT_SCOPE)
endfunction()

# `text` without each part between `start` and `end`; a part on lines of
# its own goes with its line end and the empty line after it.
function(quorvane_without_blocks text start end source result)
  string(FIND "${text}" "${start}" at)
  while(at GREATER -1)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(SUBSTRING "${text}" ${at} -1 rest)
    string(FIND "${rest}" "${end}" stop)
    if(stop EQUAL -1)
      message(FATAL_ERROR "${source}: ${start} without ${end}")
    endif()
    string(LENGTH "${end}" end_length)
    math(EXPR after "${stop} + ${end_length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    string(REGEX REPLACE "^\n\n?" "" trimmed "${rest}")
    if(before MATCHES "\n$" OR before STREQUAL "")
      set(rest "${trimmed}")
    endif()
    set(text "${before}${rest}")
    string(FIND "${text}" "${start}" at)
  endwhile()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Writes `destination`: `source` without its source-tree parts nor those
# of the other platform, with `tool` for build/quorvane, `page` for
# web/dotmatrix.html and `open` for the command that opens it. PLATFORM is
# linux (the default) or windows.
function(quorvane_installed_text source destination tool page open)
  cmake_parse_arguments(PARSE_ARGV 5 installed "" "PLATFORM" "")
  set(platform linux)
  if(installed_PLATFORM)
    set(platform "${installed_PLATFORM}")
  endif()
  file(READ "${source}" text)
  if(platform STREQUAL "linux")
    set(other windows)
  else()
    set(other linux)
  endif()
  foreach(part "source tree" "${other}")
    quorvane_without_blocks("${text}" "<!-- ${part} -->" "<!-- end ${part} -->"
                            "${source}" text)
    string(REGEX REPLACE "[^\n]*<!-- ${part} line -->\n" "" text "${text}")
  endforeach()
  # The markers of this platform's own parts go, a marker's own line with
  # it; their text stays.
  string(REGEX REPLACE "(^|\n)<!-- (end )?${platform} -->\n" "\\1" text "${text}")
  string(REGEX REPLACE " ?<!-- ${platform} line -->" "" text "${text}")
  string(REGEX REPLACE "<!-- (end )?${platform} -->" "" text "${text}")
  string(REPLACE "xdg-open web/dotmatrix.html" "${open}" text
                 "${text}")
  string(REPLACE "build/quorvane" "${tool}" text "${text}")
  string(REPLACE "web/dotmatrix.html" "${page}" text "${text}")
  if(text MATCHES "(build[-/a-z]*/quorvane|web/|scripts/|cmake --)")
    message(FATAL_ERROR "${source} still names the source tree "
                        "(${CMAKE_MATCH_1}) where the packages install it")
  endif()
  file(WRITE "${destination}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
endfunction()
