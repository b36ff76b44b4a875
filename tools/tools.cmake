# Small tools of ours.
add_executable(svg2png ${CMAKE_CURRENT_LIST_DIR}/svg2png.cpp)
target_link_libraries(svg2png PRIVATE tavik_platform)

# Runtime speed: a room of 300 scrolling entities with contact handlers.
add_executable(bench-runtime ${CMAKE_CURRENT_LIST_DIR}/bench_runtime.cpp)
target_link_libraries(bench-runtime PRIVATE tavik_model)

# Every image of the manifests in one PNG grid with its name, for reviewing the art.
add_executable(contact-sheet ${CMAKE_CURRENT_LIST_DIR}/contact_sheet.cpp)
target_link_libraries(contact-sheet PRIVATE tavik_platform)
target_compile_definitions(contact-sheet PRIVATE TAVIK_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")

# The scoreboard service of ours: the game's scoreboard requests over HTTP, rows in SQLite.
find_package(SQLite3 REQUIRED)

add_library(tavik_scoreboard STATIC ${CMAKE_CURRENT_LIST_DIR}/scoreboard/server.cpp)
target_include_directories(tavik_scoreboard PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tavik_scoreboard PUBLIC SQLite::SQLite3 nlohmann_json::nlohmann_json)
add_executable(tavik-scoreboard ${CMAKE_CURRENT_LIST_DIR}/scoreboard/main.cpp)
target_link_libraries(tavik-scoreboard PRIVATE tavik_scoreboard)

# The headless game on the whole level without a runner: the first pass's speed and, over a long
# run, the entity count and memory.
add_executable(bench-level ${CMAKE_CURRENT_LIST_DIR}/bench_level.cpp)
target_link_libraries(bench-level PRIVATE tavik_app)

# The soak driver: the whole game from many seeds with input that survives and explores, and how
# often every kind spawned.
add_executable(tavik-soak ${CMAKE_CURRENT_LIST_DIR}/soak.cpp)
target_link_libraries(tavik-soak PRIVATE tavik_app)

# The scoreboard's fault table: the game's board over real HTTP against our service in each of its
# fault modes, with the longest frame and the board rows checked.
add_executable(bench-network ${CMAKE_CURRENT_LIST_DIR}/bench_network.cpp)
target_link_libraries(bench-network PRIVATE tavik_app tavik_scoreboard)
