# The two functions through which every library and test suite is declared.
#
#   quarex_add_library(<name>
#     SOURCES <files...>            listed explicitly, headers included
#     PUBLIC_LINKS <targets...>     what users of the library see
#     PRIVATE_LINKS <targets...>    what only the library's sources use
#     PCH <headers...>              precompiled headers, for heavy libraries
#     TESTS <files...>              sources of the library's test executable
#     TEST_LINKS <targets...>       further links of the test executable
#     TEST_LABELS <labels...>)      CTest labels, "gl" for tests that need OpenGL
#
#   quarex_add_test(<name> SOURCES <files...> LINKS <targets...> LABELS <labels...>)
#
# Headers are included by their path from the source root
# ("base/core/gdfVertex.h"), so two libraries may hold files of one name.

function(quarex_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} quarex_test_main GTest::gmock GTest::gtest)
  set(env "QUAREX_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  # The same folder for a test binary run by hand, without CTest's variable.
  target_compile_definitions(${name} PRIVATE QUAREX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  set(lock "")
  if("gl" IN_LIST ARG_LABELS)
    # OpenGL tests need the X server that the test script starts around CTest.
    # They take it one at a time: Mesa's GLX contexts made by many processes
    # at once on one loaded server were seen to abort a test now and then.
    list(APPEND env "QT_QPA_PLATFORM=xcb")
    set(lock "RESOURCE_LOCK x_display")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
  # gtest_discover_tests flattens list-valued properties (two labels, two
  # variables), so labels and environment are set by a script of our own
  # that runs after the discovered tests are declared.
  set(props "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
  file(WRITE "${props}"
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES\n"
    "    LABELS [==[${ARG_LABELS}]==] ENVIRONMENT [==[${env}]==] ${lock})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${props}")
endfunction()

function(quarex_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS;PCH;TESTS;TEST_LINKS;TEST_LABELS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}>)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
  if(ARG_TESTS)
    quarex_add_test(${name}_tests
      SOURCES ${ARG_TESTS}
      LINKS ${name} ${ARG_TEST_LINKS}
      LABELS ${ARG_TEST_LABELS})
  endif()
endfunction()
