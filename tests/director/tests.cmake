target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/director_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pickup_reach_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soak_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/level/level_table.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/level/level_checks.cpp
)
target_include_directories(tavik_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
