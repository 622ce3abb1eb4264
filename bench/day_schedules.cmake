# Day schedules: the per-second cost with a calendar in force, a year of day plans, another day's plan.
add_executable(bench_day_schedules ${CMAKE_CURRENT_SOURCE_DIR}/day_schedules/main.cpp)
target_link_libraries(bench_day_schedules PRIVATE tocsin_core)
target_include_directories(bench_day_schedules PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests) # support/FakeClock.h
