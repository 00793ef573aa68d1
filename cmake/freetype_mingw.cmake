# FreeType for the Windows build: Debian's source package, fetched by
# scripts/fetch-freetype-source (scripts/install-deps runs it), built here
# once, at configure time, as a static library with the same MinGW-w64
# toolchain and the same static zlib as the tool, and installed into the
# build tree. It defines Freetype::Freetype, linked like any other static
# library, so quorvane.exe keeps needing no DLL of its own.
#
# Debian's Linux library is built with zlib, libpng and brotli; MinGW-w64
# builds of the last two are not in Debian, so they are left out here (PNG
# colour strikes and WOFF2 files, neither of them a font the tool can use).
# Every font driver is built, as on Linux, so that a file is refused for
# the same reason on both.

set(QUORVANE_FREETYPE_SOURCE /usr/local/src/quorvane/freetype
    CACHE PATH "Debian's FreeType source package, unpacked by scripts/fetch-freetype-source")

set(version_file "${QUORVANE_FREETYPE_SOURCE}/.debian-version")
if(NOT EXISTS "${version_file}")
  message(FATAL_ERROR
    "FreeType's source package is not in ${QUORVANE_FREETYPE_SOURCE}: "
    "run scripts/install-deps (or scripts/fetch-freetype-source), or set "
    "QUORVANE_FREETYPE_SOURCE")
endif()
file(STRINGS "${version_file}" freetype_version LIMIT_COUNT 1)
set(QUORVANE_FREETYPE_VERSION "${freetype_version}")

set(freetype_build "${CMAKE_BINARY_DIR}/freetype-build")
set(freetype_prefix "${CMAKE_BINARY_DIR}/freetype")
set(freetype_library "${freetype_prefix}/lib/libfreetype.a")
set(freetype_stamp "${freetype_prefix}/debian-version")

set(built_version "")
if(EXISTS "${freetype_stamp}" AND EXISTS "${freetype_library}")
  file(STRINGS "${freetype_stamp}" built_version LIMIT_COUNT 1)
endif()

if(NOT built_version STREQUAL freetype_version)
  message(STATUS "Building FreeType ${freetype_version} for MinGW-w64")
  file(REMOVE_RECURSE "${freetype_build}" "${freetype_prefix}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${QUORVANE_FREETYPE_SOURCE}"
            -B "${freetype_build}" -G "${CMAKE_GENERATOR}"
            "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}"
            -DCMAKE_BUILD_TYPE=Release
            "-DCMAKE_INSTALL_PREFIX=${freetype_prefix}"
            -DBUILD_SHARED_LIBS=OFF
            -DZLIB_USE_STATIC_LIBS=ON
            -DFT_REQUIRE_ZLIB=ON
            -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
            -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    OUTPUT_QUIET
    RESULT_VARIABLE status)
  if(status EQUAL 0)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" --build "${freetype_build}" --target install
      OUTPUT_QUIET
      RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "FreeType's MinGW-w64 build failed (${freetype_build})")
  endif()
  file(WRITE "${freetype_stamp}" "${freetype_version}\n")
endif()

add_library(Freetype::Freetype STATIC IMPORTED)
set_target_properties(Freetype::Freetype PROPERTIES
  IMPORTED_LOCATION "${freetype_library}"
  INTERFACE_INCLUDE_DIRECTORIES "${freetype_prefix}/include/freetype2"
  INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${version_file}")
