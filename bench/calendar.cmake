# Reading calendar files: each hostile calendar of the tests, and an ordinary school calendar
# as the figure to compare with.
add_executable(bench_calendar ${CMAKE_CURRENT_LIST_DIR}/calendar/CalendarBench.cpp)
target_link_libraries(bench_calendar PRIVATE tocsin_core)
target_include_directories(bench_calendar PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
