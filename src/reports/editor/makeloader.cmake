# Draws the waiting animation: the spinner source turned a twelfth of a circle per frame, each
# frame drawn to a PNG and the frames joined into a looping GIF.
# cmake -DSVG=loader.svg -DOUT=loader.gif -DWORK=dir -DRSVG=rsvg-convert -DCONVERT=convert -P makeloader.cmake
foreach(var SVG OUT WORK RSVG CONVERT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "makeloader.cmake needs -D${var}=...")
    endif()
endforeach()

file(READ ${SVG} source)
set(still "rotate(0 32 32)")
string(FIND "${source}" "${still}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${SVG} has no group turned by '${still}'")
endif()

file(MAKE_DIRECTORY ${WORK})
set(frames "")
foreach(step RANGE 0 11)
    math(EXPR angle "${step} * 30")
    string(REPLACE "${still}" "rotate(${angle} 32 32)" frame "${source}")
    set(frame_svg ${WORK}/loader-${step}.svg)
    set(frame_png ${WORK}/loader-${step}.png)
    file(WRITE ${frame_svg} "${frame}")
    execute_process(COMMAND ${RSVG} --width 64 --height 64 --format png --output ${frame_png} ${frame_svg}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${RSVG} could not draw ${frame_svg}")
    endif()
    list(APPEND frames ${frame_png})
endforeach()

# 8 hundredths of a second a frame; each frame replaces the last one whole.
execute_process(COMMAND ${CONVERT} -delay 8 -loop 0 -dispose Background ${frames} ${OUT}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${CONVERT} could not join the frames into ${OUT}")
endif()
