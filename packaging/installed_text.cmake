# The README and the user's pages of docs/ as the packages install them:
# about the installed tool, not the source tree. What only the source tree
# has (building, testing, the developers' pages) stands in the source
# between "<!-- source tree -->" and "<!-- end source tree -->", or on a
# line ending in "<!-- source tree line -->", and is left out; the tool
# built in the tree and the page in it are named where they are installed.

# The pages of docs/ for a user of the installed tool; the others are the
# developers' (the build, the tests, the benchmarks).
set(QUORVANE_USER_DOCS dialogue.md diff.md fonts.md hex-file.md message.md
                       page.md show.md)

# Writes `destination`: `source` without its source-tree parts, with
# `tool` for build/quorvane, `page` for web/dotmatrix.html and `open` for
# the command that opens it.
function(quorvane_installed_text source destination tool page open)
  file(READ "${source}" text)
  set(block_start "<!-- source tree -->")
  set(block_end "<!-- end source tree -->")
  string(FIND "${text}" "${block_start}" at)
  while(at GREATER -1)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(SUBSTRING "${text}" ${at} -1 rest)
    string(FIND "${rest}" "${block_end}" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "${source}: ${block_start} without ${block_end}")
    endif()
    string(LENGTH "${block_end}" close_length)
    math(EXPR after "${end} + ${close_length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    # A block on lines of its own goes with its line end and the empty
    # line after it.
    string(REGEX REPLACE "^\n\n?" "" trimmed "${rest}")
    if(before MATCHES "\n$" OR before STREQUAL "")
      set(rest "${trimmed}")
    endif()
    set(text "${before}${rest}")
    string(FIND "${text}" "${block_start}" at)
  endwhile()
  string(REGEX REPLACE "[^\n]*<!-- source tree line -->\n" "" text "${text}")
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
