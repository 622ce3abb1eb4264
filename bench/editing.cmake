# Editing and backup with a large data folder: the add and modify OK paths over 1,000 tasks,
# and a backup of 1,000 playlist files.
add_executable(bench_editing ${CMAKE_CURRENT_LIST_DIR}/editing/EditingBench.cpp)
target_link_libraries(bench_editing PRIVATE tocsin_ui Qt6::Test)
target_include_directories(bench_editing PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                           ${PROJECT_SOURCE_DIR}/tests/editing)
