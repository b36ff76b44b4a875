target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/board_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/high_score_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/links_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_game_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scoreboard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sharing_test.cpp
)
