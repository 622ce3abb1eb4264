# Tick precision of the wall-clock second ticker with the real clock, idle and under load.
add_executable(tick_precision ${CMAKE_CURRENT_SOURCE_DIR}/tick_precision/main.cpp)
target_link_libraries(tick_precision PRIVATE tocsin_core)
