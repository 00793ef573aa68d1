# zlib and FreeType for the page's WebAssembly core (the core preset, built
# with Debian's Emscripten). Debian's Emscripten cache is prebuilt and
# frozen, so it has no zlib port: zlib comes from the copy FreeType's own
# source carries in src/gzip/, built once as a static library that serves
# both FreeType and the tool's gzip reader (two copies would collide).
# FreeType is Debian's source package, the one the Windows build uses
# (cmake/freetype_mingw.cmake), built at configure time the same way.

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

enable_language(C)
set(zlib_source "${QUORVANE_FREETYPE_SOURCE}/src/gzip")
add_library(quorvane_zlib STATIC
  "${zlib_source}/adler32.c"
  "${zlib_source}/crc32.c"
  "${zlib_source}/inffast.c"
  "${zlib_source}/inflate.c"
  "${zlib_source}/inftrees.c"
  "${zlib_source}/zutil.c")
# FreeType's copy calls FreeType's names for the C library's functions.
target_compile_definitions(quorvane_zlib PRIVATE
  ft_memcpy=memcpy ft_memcmp=memcmp ft_memset=memset)
target_compile_options(quorvane_zlib PRIVATE -include string.h)
target_include_directories(quorvane_zlib SYSTEM PUBLIC "${zlib_source}")
add_library(ZLIB::ZLIB ALIAS quorvane_zlib)

set(freetype_build "${CMAKE_BINARY_DIR}/freetype-build")
set(freetype_prefix "${CMAKE_BINARY_DIR}/freetype")
set(freetype_library "${freetype_prefix}/lib/libfreetype.a")
set(freetype_stamp "${freetype_prefix}/debian-version")

# FreeType's anti-aliased rasterizer flattens curves one way on x86-64 (the
# tool on Linux and Windows) and another where it finds no SSE2, which
# moves a dot now and then: built with SSE2 (WebAssembly SIMD), the core
# takes the tool's way and draws its dots. The stamp names the setting, so
# an older build is made again.
set(freetype_flags "-msimd128 -msse2")
set(freetype_build_name "${freetype_version} ${freetype_flags}")
set(built_version "")
if(EXISTS "${freetype_stamp}" AND EXISTS "${freetype_library}")
  file(STRINGS "${freetype_stamp}" built_version LIMIT_COUNT 1)
endif()

if(NOT built_version STREQUAL freetype_build_name)
  message(STATUS "Building FreeType ${freetype_version} for WebAssembly")
  file(REMOVE_RECURSE "${freetype_build}" "${freetype_prefix}")
  # FreeType's build only compiles against zlib's header; the library is
  # linked into the module, so it need not exist yet.
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${QUORVANE_FREETYPE_SOURCE}"
            -B "${freetype_build}" -G "${CMAKE_GENERATOR}"
            "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}"
            -DCMAKE_BUILD_TYPE=Release
            "-DCMAKE_C_FLAGS=${freetype_flags}"
            "-DCMAKE_INSTALL_PREFIX=${freetype_prefix}"
            -DBUILD_SHARED_LIBS=OFF
            -DFT_REQUIRE_ZLIB=ON
            "-DZLIB_INCLUDE_DIR=${zlib_source}"
            "-DZLIB_LIBRARY=${CMAKE_BINARY_DIR}/libquorvane_zlib.a"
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
    message(FATAL_ERROR "FreeType's WebAssembly build failed (${freetype_build})")
  endif()
  file(WRITE "${freetype_stamp}" "${freetype_build_name}\n")
endif()

add_library(Freetype::Freetype STATIC IMPORTED)
set_target_properties(Freetype::Freetype PROPERTIES
  IMPORTED_LOCATION "${freetype_library}"
  INTERFACE_INCLUDE_DIRECTORIES "${freetype_prefix}/include/freetype2"
  INTERFACE_LINK_LIBRARIES quorvane_zlib)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${version_file}")
