# Run by the target quorvane_web_core (cmake -P, from the source tree):
# builds the page's core under the core preset in build-core/, which every
# build of the tree shares, configuring it first only when it has not
# been. Ninja then rebuilds only what changed.
if(NOT EXISTS "${CMAKE_CURRENT_LIST_DIR}/../build-core/build.ninja")
  execute_process(COMMAND "${CMAKE_COMMAND}" --preset core
                  WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}/.."
                  OUTPUT_QUIET
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring the page's core (cmake --preset core) failed")
  endif()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build --preset core
                WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}/.."
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building the page's core (cmake --build --preset core) failed")
endif()
# The page in the source tree (web/dotmatrix.html, which the tool built in
# the tree names in its banner) loads the core from beside itself: a copy
# there, which git ignores, makes that page read font files too.
file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/../build-core/dotmatrix-core.js"
     "${CMAKE_CURRENT_LIST_DIR}/../web/dotmatrix-core.js" ONLY_IF_DIFFERENT)
