target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/recipe_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sounds_test.cpp
)
