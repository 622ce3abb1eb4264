# Tick precision of the wall-clock second ticker with the real clock, idle and under load.
add_executable(tick_precision ${CMAKE_CURRENT_SOURCE_DIR}/tick_precision/main.cpp)
target_link_libraries(tick_precision PRIVATE tocsin_core)
# Cost of one evaluated second against task tables of growing size.
add_executable(tick_cost ${CMAKE_CURRENT_SOURCE_DIR}/tick_cost/main.cpp)
target_link_libraries(tick_cost PRIVATE tocsin_core)
target_include_directories(tick_cost PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests) # support/FakeClock.h
