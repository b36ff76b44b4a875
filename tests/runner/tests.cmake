target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/runner_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roll_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rides_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/effects_test.cpp
)
