# The test sequence list, its options, the editor and its menus on the
# sequence files of the simulated instrument.
vxd_add_test(tst_screentestsequences
             SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_screentestsequences.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/tst_screentestsequences_support.h
             LIBS vxd_screens_sequences vxd_app ${SCREEN_TEST_LIBS} LABELS peer)
target_include_directories(tst_screentestsequences PRIVATE ${SCREEN_TEST_INCLUDES})
vxd_add_test(tst_screentestsequencesedit
             SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_screentestsequencesedit.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/tst_screentestsequences_support.h
             LIBS vxd_screens_sequences ${SCREEN_TEST_LIBS} LABELS peer)
target_include_directories(tst_screentestsequencesedit PRIVATE ${SCREEN_TEST_INCLUDES})
vxd_add_test(tst_screentestsequenceseditsteps
             SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_screentestsequenceseditsteps.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/tst_screentestsequences_support.h
             LIBS vxd_screens_sequences ${SCREEN_TEST_LIBS} LABELS peer)
target_include_directories(tst_screentestsequenceseditsteps PRIVATE ${SCREEN_TEST_INCLUDES})
# The viewer of the sequence stored with a result, opened from the asset
# details over result files of the registry's result store.
vxd_add_test(tst_screenviewdatatestsequences
             SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_screenviewdatatestsequences.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/tst_screentestsequences_support.h
             LIBS vxd_screens_sequences vxd_screens_data ${SCREEN_TEST_LIBS} LABELS peer)
target_include_directories(tst_screenviewdatatestsequences
                           PRIVATE ${SCREEN_TEST_INCLUDES} ${PROJECT_SOURCE_DIR}/tests/screens/data)
