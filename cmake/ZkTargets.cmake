# zk_glob_library(name dir [deps...]): a static library of every .cpp below dir,
# leaving out main.cpp files (those are the programs). Empty folders give an
# interface library so that dependents link before the first source arrives.
function(zk_glob_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# The environment of every test program: headless display, null audio, Qt
# offscreen.  Given as a launcher so that discovery runs the same way.
set(ZK_TEST_LAUNCHER /usr/bin/env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    QT_QPA_PLATFORM=offscreen ZK_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    ZK_RUN_DIR=${CMAKE_BINARY_DIR}/run)

# zk_test(name dir [deps...]): one GoogleTest program of every .cpp in dir.
function(zk_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  zk_discover_tests(${name})
endfunction()

# Registers the GoogleTest cases of a test program with ctest.
function(zk_discover_tests name)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    CROSSCOMPILING_EMULATOR "${ZK_TEST_LAUNCHER}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    DISCOVERY_TIMEOUT 60)
endfunction()
