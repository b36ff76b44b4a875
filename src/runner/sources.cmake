target_sources(tavik_runner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/death.cpp
  ${CMAKE_CURRENT_LIST_DIR}/effects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pickups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rides.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rope_and_boat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/runner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shield.cpp
)
