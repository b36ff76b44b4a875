target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bananas_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bonus_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enemies_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ground_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_pieces_test.cpp
)
