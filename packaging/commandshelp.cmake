# Writes a help2man include file that adds to the OPTIONS section the --help of every
# command of tervox3-tool, so that its manual page lists each command's options.
# cmake -DTOOL=path/to/tervox3-tool -DOUTPUT=file.h2m -P commandshelp.cmake
set(text "[>OPTIONS]\n")
foreach(command play csv summary check plot)
    execute_process(COMMAND ${TOOL} ${command} --help
        OUTPUT_VARIABLE help RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TOOL} ${command} --help failed: ${result}")
    endif()
    # roff: a backslash is written \e, and a line starting with a dot or quote is text.
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
    string(REPLACE "-" "\\-" help "${help}")
    string(APPEND text ".SS \"The ${command} command\"\n.nf\n${help}\n.fi\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
