# Artwork is kept as SVG sources and rendered to PNG at the sizes the screens use
# by the build, so every image stays editable.
#
# vxd_svg_resources(<target> <qrc-name> ITEMS <svg> <resource-name.png> <width> <height> ...)
# renders each SVG into the build tree, lists the PNGs in a generated .qrc under
# the prefix "/" and compiles it into <target> (an OBJECT library, so the
# resources are never dropped by the linker).
function(vxd_svg_resources target qrc_name)
    cmake_parse_arguments(I "" "" "ITEMS" ${ARGN})
    list(LENGTH I_ITEMS n)
    math(EXPR rem "${n} % 4")
    if(NOT rem EQUAL 0)
        message(FATAL_ERROR "vxd_svg_resources: ITEMS come in fours (svg png width height)")
    endif()
    set(outdir "${CMAKE_CURRENT_BINARY_DIR}/${qrc_name}")
    file(MAKE_DIRECTORY "${outdir}")
    set(qrc "<RCC>\n  <qresource prefix=\"/\">\n")
    set(pngs)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 4)
        math(EXPR j1 "${i} + 1")
        math(EXPR j2 "${i} + 2")
        math(EXPR j3 "${i} + 3")
        list(GET I_ITEMS ${i} svg)
        list(GET I_ITEMS ${j1} png)
        list(GET I_ITEMS ${j2} w)
        list(GET I_ITEMS ${j3} h)
        get_filename_component(svg "${svg}" ABSOLUTE)
        set(out "${outdir}/${png}")
        add_custom_command(OUTPUT "${out}"
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                    $<TARGET_FILE:vxd-svgrender> "${svg}" "${out}" ${w} ${h}
            DEPENDS "${svg}" vxd-svgrender
            COMMENT "Rendering ${png} (${w}x${h})"
            VERBATIM)
        list(APPEND pngs "${out}")
        string(APPEND qrc "    <file alias=\"${png}\">${out}</file>\n")
    endforeach()
    string(APPEND qrc "  </qresource>\n</RCC>\n")
    set(qrc_file "${CMAKE_CURRENT_BINARY_DIR}/${qrc_name}.qrc")
    file(GENERATE OUTPUT "${qrc_file}" CONTENT "${qrc}")
    set(cpp "${CMAKE_CURRENT_BINARY_DIR}/qrc_${qrc_name}.cpp")
    add_custom_command(OUTPUT "${cpp}"
        COMMAND Qt5::rcc --name ${qrc_name} --output "${cpp}" "${qrc_file}"
        DEPENDS ${pngs} "${qrc_file}"
        COMMENT "Compiling resources ${qrc_name}"
        VERBATIM)
    target_sources(${target} PRIVATE "${cpp}")
endfunction()
