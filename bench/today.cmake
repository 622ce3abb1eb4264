# "Today's schedule" with 1,000 tasks: opening the window (target under 100 ms) and the cost of
# a second with the window closed and open.
add_executable(bench_today ${CMAKE_CURRENT_LIST_DIR}/today/TodayBench.cpp)
target_link_libraries(bench_today PRIVATE tocsin_ui Qt6::Test)
target_include_directories(bench_today PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                           ${PROJECT_SOURCE_DIR}/tests/app)
