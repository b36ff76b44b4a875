target_sources(tavik_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sdl_audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/curl_http.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stand_ins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/svg_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/url_opener.cpp
)
