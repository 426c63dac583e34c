# Helpers shared by every folder's CMakeLists.txt.

# vorlan_add_library(<name> [LIBS <deps>...])
# One static library per folder from every .cpp in it; the folder's parent is on the
# include path so that a header is included as "common/text.h" or "port/ui/ui.h".
# The library is linked whole into libvorlan.so.
function(vorlan_add_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)  # a folder with headers only so far
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC VORLAN_BUILDING_MODULE)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY VORLAN_MODULE_LIBS ${name})
endfunction()

# libvorlan.so: every folder library, whole, into one module in the run folder.
function(vorlan_add_module)
  get_property(libs GLOBAL PROPERTY VORLAN_MODULE_LIBS)
  add_library(vorlan SHARED ${CMAKE_SOURCE_DIR}/src/module/module.cpp)
  target_include_directories(vorlan PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  # Each folder library whole (so that every export is kept), then the same
  # libraries normally for what they link themselves (Qt, SQLCipher, ...).
  set(whole "")
  foreach(lib IN LISTS libs)
    list(APPEND whole "$<TARGET_FILE:${lib}>")
  endforeach()
  add_dependencies(vorlan ${libs})
  # --exclude-libs would hide the exports as well (they come from the folder archives);
  # the version script keeps every C++ symbol inside instead.
  target_link_options(vorlan PRIVATE -Wl,--whole-archive ${whole} -Wl,--no-whole-archive
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/module.map -Wl,--no-undefined)
  set_property(TARGET vorlan APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/module.map)
  target_link_libraries(vorlan PRIVATE ${libs})
  set_target_properties(vorlan PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${VORLAN_RUN_DIR}
    OUTPUT_NAME vorlan)
endfunction()

# vorlan_add_test(<name> SOURCES <files>... [LIBS <deps>...] [XVFB] [ENV <k=v>...])
# A GoogleTest program; every test runs with offscreen Qt and a fresh run folder
# chosen by the test support code. XVFB runs the program under xvfb-run (for GL windows).
function(vorlan_add_test name)
  cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    VORLAN_RUN_DIR_BUILT="${VORLAN_RUN_DIR}"
    VORLAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VORLAN_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1600x1200x24" $<TARGET_FILE:${name}>)
    set(env QT_QPA_PLATFORM=xcb ${ARG_ENV})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(env QT_QPA_PLATFORM=offscreen ${ARG_ENV})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
