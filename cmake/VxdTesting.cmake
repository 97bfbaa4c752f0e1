# vxd_test_program(<target>)
# Makes <target> a QtTest program of this project: QTEST_MAIN's call of
# QTest::qExec is routed through the test message handler (see
# tests/support/TestMessageHandler.h), so an undeclared warning or critical
# message fails the running test function.
function(vxd_test_program target)
    target_link_libraries(${target} PRIVATE vxd_testmessages Qt5::Test)
    target_link_options(${target} PRIVATE "LINKER:--wrap=_ZN5QTest5qExecEP7QObjectiPPc")
endfunction()

# vxd_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>] [RESOURCE_LOCK <names...>]
#              [TIMEOUT <seconds>] [FUNCTIONS <test functions...>])
# One QtTest executable per class or behaviour, run offscreen by CTest. With
# FUNCTIONS, CTest runs each named test function as a test of its own
# (<name>_<function>), so that a long program spreads over the cores. The
# time-out (300 s unless given) only ends a hung program: a test that does
# much work (thousands of mutated records under the sanitizers) names a longer
# one, since on a machine loaded many times over it runs ten times slower.
function(vxd_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS;RESOURCE_LOCK;FUNCTIONS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    add_executable(${name} ${T_SOURCES})
    vxd_test_program(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS})
    target_compile_definitions(${name} PRIVATE
        VXD_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
        VXD_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        VXD_BINARY_DIR="${PROJECT_BINARY_DIR}")
    set(tests)
    if(T_FUNCTIONS)
        foreach(function IN LISTS T_FUNCTIONS)
            add_test(NAME ${name}_${function} COMMAND ${name} ${function})
            list(APPEND tests ${name}_${function})
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(tests ${name})
    endif()
    set_tests_properties(${tests} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/leak-suppressions.txt:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;QT_FATAL_WARNINGS=0"
        TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${tests} PROPERTIES LABELS "${T_LABELS}")
    endif()
    if(T_RESOURCE_LOCK)
        set_tests_properties(${tests} PROPERTIES RESOURCE_LOCK "${T_RESOURCE_LOCK}")
    endif()
endfunction()
