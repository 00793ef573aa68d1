# The READMEs, the record of changes and the user's pages of docs/ as the
# packages install them: about the installed tool, not the source tree.
# What only the source tree has (building, testing, the developers' pages)
# stands in the source between "<!-- source tree -->" and
# "<!-- end source tree -->", or on a line ending in
# "<!-- source tree line -->", and is left out; so is what only Linux has
# ("<!-- linux -->", "<!-- end linux -->", "<!-- linux line -->": the man
# page, the paths under /usr) from the Windows zip, and what only Windows
# has ("windows" for "linux") from the Linux packages. The tool built in
# the tree and the page in it are named where they are installed, and the
# licence by the file the package holds it in.

# The READMEs at the top of the source tree, the Chinese one first; the
# zip holds README.md as README.txt, README.en.md as README.en.txt.
set(QUORVANE_READMES README.md)
# What changed for the user in each release, in Chinese and in English.
set(QUORVANE_CHANGELOGS CHANGELOG.md CHANGELOG.en.md)
# The pages of docs/ for a user of the installed tool, by their paths in
# docs/ (the English ones under en/); the others are the developers' (the
# build, the tests, the benchmarks).
set(QUORVANE_USER_DOCS dialogue.md fonts.md hex-file.md message.md page.md
                       show.md)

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
# web/dotmatrix.html, `open` for the command that opens it and `licence`
# for the file `LICENSE`. `platform` is linux or windows.
function(quorvane_installed_text source destination platform tool page open
         licence)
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
  string(REPLACE "`LICENSE`" "`${licence}`" text "${text}")
  if(text MATCHES "(build[-/a-z]*/quorvane|web/|scripts/|cmake --)")
    message(FATAL_ERROR "${source} still names the source tree "
                        "(${CMAKE_MATCH_1}) where the packages install it")
  endif()
  file(WRITE "${destination}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
endfunction()
