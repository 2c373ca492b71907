# Renders the SVG drawings to PNG and embeds them, with the tutorial's slides, under ":/images/".
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(varuno_embed_images target)
    set(assets ${PROJECT_SOURCE_DIR}/assets)
    set(rendered ${CMAKE_CURRENT_BINARY_DIR}/images)
    file(MAKE_DIRECTORY ${rendered})
    file(GLOB drawings CONFIGURE_DEPENDS ${assets}/images/*.svg ${assets}/varuno.svg)
    file(GLOB pictures CONFIGURE_DEPENDS ${assets}/slides/*.png)

    foreach(drawing IN LISTS drawings)
        cmake_path(GET drawing STEM LAST_ONLY name)
        add_custom_command(
            OUTPUT "${rendered}/${name}.png"
            COMMAND ${RSVG_CONVERT} --output "${rendered}/${name}.png" "${drawing}"
            DEPENDS "${drawing}"
            VERBATIM)
        list(APPEND pictures "${rendered}/${name}.png")
    endforeach()

    set(entries "")
    foreach(picture IN LISTS pictures)
        cmake_path(GET picture FILENAME name)
        string(APPEND entries "<file alias=\"${name}\">${picture}</file>\n")
    endforeach()
    string(REPLACE "&" "&amp;" entries "${entries}")
    file(CONFIGURE OUTPUT ${rendered}/images.qrc @ONLY
         CONTENT "<RCC><qresource prefix=\"/images\">\n@entries@</qresource></RCC>\n")

    add_custom_command(
        OUTPUT ${rendered}/images.cpp
        COMMAND Qt6::rcc --name images --no-compress --output ${rendered}/images.cpp ${rendered}/images.qrc
        DEPENDS ${rendered}/images.qrc ${pictures}
        VERBATIM)
    target_sources(${target} PRIVATE ${rendered}/images.cpp)
endfunction()
