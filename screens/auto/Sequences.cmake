# The test sequence screens: the list with its options, the editor with its
# add menus and step options, the way back from the settings keys into a
# step, and the viewer of the sequence stored with a result.
add_library(vxd_screens_sequences STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequences.h ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequences.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesOptions.h ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesEdit.h ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SequenceAddMenu.h ${CMAKE_CURRENT_LIST_DIR}/SequenceAddMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesEditAdd.h ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesEditAdd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesEditAddPower.h ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesEditAddPower.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesEditOptions.h ${CMAKE_CURRENT_LIST_DIR}/ScreenTestSequencesEditOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SequenceElementReadBack.h ${CMAKE_CURRENT_LIST_DIR}/SequenceElementReadBack.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenViewDataTestSequences.h ${CMAKE_CURRENT_LIST_DIR}/ScreenViewDataTestSequences.cpp
)
target_include_directories(vxd_screens_sequences PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vxd_screens_sequences
    PUBLIC vxd_screens_auto vxd_screens_common vxd_screens_tests vxd_screens_power vxd_screens_store vxd_ui vxd_device vxd_store
           vxd_records Qt5::Widgets)
