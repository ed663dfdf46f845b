find_package(benchmark REQUIRED)

add_executable(brew_bench bench/BrewRunBench.cpp bench/EightRests.cpp)
target_link_libraries(brew_bench PRIVATE maischtakt_domain maischtakt_testing benchmark::benchmark maischtakt_warnings)
target_include_directories(brew_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# The scheduler alone, under the timers of a brew in 100 ms steps.
add_executable(scheduler_bench bench/SchedulerBench.cpp)
target_link_libraries(scheduler_bench PRIVATE maischtakt_base benchmark::benchmark maischtakt_warnings)

# Reading and writing the settings file, which the program rewrites every 500 ms.
find_package(benchmark REQUIRED)
add_executable(settings_bench bench/SettingsBench.cpp)
target_link_libraries(settings_bench PRIVATE maischtakt_testing benchmark::benchmark maischtakt_warnings)
target_include_directories(settings_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# The regulation tick and a whole simulated brew in the dry run.
add_executable(regulation_bench bench/RegulationBench.cpp)
target_link_libraries(regulation_bench PRIVATE maischtakt_sim benchmark::benchmark maischtakt_warnings)
target_include_directories(regulation_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# Rendering the window after a timer run, with and without changes.
add_executable(window_sync_bench bench/WindowSyncBench.cpp bench/WidgetBenchMain.cpp tests/qt/VirtualTimeWindow.cpp)
target_include_directories(window_sync_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/qt)
target_link_libraries(window_sync_bench PRIVATE maischtakt_chart_page maischtakt_qr_code maischtakt_network_parts maischtakt_testing benchmark::benchmark maischtakt_warnings)
target_compile_definitions(window_sync_bench PRIVATE MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")

# The controller device's datagrams: one inbound through the handler, one status built.
add_executable(device_link_bench bench/DeviceLinkBench.cpp)
target_link_libraries(device_link_bench PRIVATE maischtakt_sim benchmark::benchmark maischtakt_warnings)
target_include_directories(device_link_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# A flood of datagrams at the real socket while a process runs in the window;
# a program run by hand, not by ctest, as it takes its time in real time.
add_executable(udp_flood_bench bench/UdpFloodBench.cpp bench/CountingUdpPort.cpp bench/FloodSender.cpp)
target_link_libraries(udp_flood_bench PRIVATE maischtakt_chart_page maischtakt_qr_code maischtakt_network_parts maischtakt_testing maischtakt_warnings)
target_compile_definitions(udp_flood_bench PRIVATE MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")

# A scroll step and a whole import on a KBH database of 2 000 Suds and 20 000 hops.
add_executable(kbh_bench bench/KbhBench.cpp)
target_link_libraries(kbh_bench PRIVATE maischtakt_testing benchmark::benchmark maischtakt_warnings)
# The log evaluation on a week-long log: loading and drawing it into the chart
# model, one zoom or scroll step on the page. make_week_log writes that log to
# a file, for measuring maischtakt-log by hand.
add_library(maischtakt_week_log STATIC bench/WeekLog.cpp)
target_include_directories(maischtakt_week_log PUBLIC ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(maischtakt_week_log PUBLIC maischtakt_domain PRIVATE maischtakt_warnings)
add_executable(make_week_log bench/MakeWeekLog.cpp)
target_link_libraries(make_week_log PRIVATE maischtakt_week_log maischtakt_warnings)
add_executable(log_evaluation_bench bench/LogEvaluationBench.cpp bench/WidgetBenchMain.cpp tests/qt/VirtualTimeWindow.cpp)
target_include_directories(log_evaluation_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/qt ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(log_evaluation_bench PRIVATE maischtakt_week_log maischtakt_chart_page maischtakt_qr_code maischtakt_network_parts maischtakt_testing benchmark::benchmark maischtakt_warnings)
target_compile_definitions(log_evaluation_bench PRIVATE MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")

# The end-of-brew estimate's cost per sequencer tick, with eight rests ahead.
add_executable(estimate_bench bench/EstimateBench.cpp bench/EightRests.cpp)
target_link_libraries(estimate_bench PRIVATE maischtakt_domain benchmark::benchmark maischtakt_warnings)

