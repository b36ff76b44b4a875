# Small tools of ours.
add_executable(svg2png ${CMAKE_CURRENT_LIST_DIR}/svg2png.cpp)
target_link_libraries(svg2png PRIVATE PkgConfig::SDL2)

# Runtime speed: a room of 300 scrolling entities with contact handlers.
add_executable(bench-runtime ${CMAKE_CURRENT_LIST_DIR}/bench_runtime.cpp)
target_link_libraries(bench-runtime PRIVATE tavik_core)
