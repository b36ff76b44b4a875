target_sources(tavik_online PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/board_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/high_score.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scoreboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sharing.cpp
)
target_link_libraries(tavik_online PUBLIC nlohmann_json::nlohmann_json)
