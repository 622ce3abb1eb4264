# The main form's "All" fill of the task table with 10,000 stored tasks (target under 200 ms).
add_executable(bench_view ${CMAKE_CURRENT_LIST_DIR}/view/ViewBench.cpp)
target_link_libraries(bench_view PRIVATE tocsin_ui Qt6::Test)
target_include_directories(bench_view PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                           ${PROJECT_SOURCE_DIR}/tests/view)
