target_sources(tavik_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/assembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_plan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_input.cpp
)
