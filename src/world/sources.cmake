target_sources(tavik_world PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backgrounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bananas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bonus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chaser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enemies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ground.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_pieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pickups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll.cpp
)
