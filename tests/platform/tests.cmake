target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/http_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/url_opener_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp
)
target_link_libraries(tavik_tests PRIVATE tavik_scoreboard)
