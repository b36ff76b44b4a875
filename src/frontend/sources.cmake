target_sources(tavik_frontend PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/character_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/duration_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pause.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/revive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
)
