target_sources(tavik_online PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
)
