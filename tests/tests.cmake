# One test binary for the unit and integration tests; end-to-end runs of the game binary beside it.
add_executable(tavik_tests)
target_link_libraries(tavik_tests PRIVATE tavik_app GTest::gtest GTest::gtest_main)
target_compile_definitions(tavik_tests PRIVATE TAVIK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
include(GoogleTest)
foreach(part model runner world scenery director frontend online platform synth assets app e2e mends)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${part}/tests.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/${part}/tests.cmake)
  endif()
endforeach()
# A test that hangs fails after ten minutes instead of holding the whole run.
gtest_discover_tests(tavik_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)

# The soak driver plays a few seeds twice: no run throws and every trace comes out the same.
add_test(NAME Soak.ThreeSeedsPlayedTwiceGiveTheSameTrace COMMAND tavik-soak --seeds 1-3 --frames 20000 --twice --quiet)
