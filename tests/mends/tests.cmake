target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mends_test.cpp
)
