# quvane_library(<name> [DEPS <targets>...] [QT])
# One static library per source folder: every .cpp in the folder belongs to it,
# so adding a unit never means editing a build file.
function(quvane_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
  endif()
endfunction()

# quvane_tests(<name> [DEPS <targets>...] [QT])
# Every .cpp of the folder is one GoogleTest program; each case is a ctest test.
function(quvane_tests name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_property(GLOBAL APPEND PROPERTY QUVANE_TEST_PROGRAMS ${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    QUVANE_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
    QUVANE_FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  set(props ENVIRONMENT "LC_ALL=C.UTF-8")
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  endif()
  # A parameterised case keeps the name its generator gives it: the test is
  # found again by the name the log shows.
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${props}
    DISCOVERY_TIMEOUT 60)
endfunction()
