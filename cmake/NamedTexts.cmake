# Run as `cmake -DSOURCE_DIR=... -DOUTPUT=... -DSTAMP=... -P NamedTexts.cmake`: gathers the text ids that the code
# names, each in a `namespace text { constexpr int kName = id; }` block, into a list that the game is built with, so
# that reading the tables can refuse a text table without a row for one of them.
#
# A block opens with a line that begins `namespace text {` and runs to the next line that begins with `}`, or stands on
# its one line. Each line in it is blank, a comment, or `constexpr int kName = id;` (`kName[] = {id, id};` for a list);
# any other line stops the build, for an id that the list missed would go unchecked.

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(FILTER sources EXCLUDE REGEX "^engine/")
list(SORT sources)

set(definition "^[ \t]*constexpr[ \t]+int[ \t]+(k[A-Za-z0-9_]+)(\\(\\))?[ \t]*=?[ \t]*{?([0-9, \t]+)}?@[ \t]*(//.*)?$")
set(rows "")

# One line of a block, `number` its line in `file`; a line's `;` is written `@` and its `[]` `()`, for CMake's lists.
function(read_line file number line)
    string(STRIP "${line}" bare)
    if(bare STREQUAL "" OR bare MATCHES "^//")
        return()
    endif()
    if(NOT line MATCHES "${definition}")
        string(REPLACE "@" ";" line "${line}")
        message(FATAL_ERROR "${file}, line ${number}: a text id is named as `constexpr int kName = id;`, not as\n"
                            "${line}")
    endif()
    set(name ${CMAKE_MATCH_1})
    string(REGEX REPLACE "[ \t]" "" ids "${CMAKE_MATCH_3}")
    string(REPLACE "," ";" ids "${ids}")
    foreach(id IN LISTS ids)
        if(NOT id STREQUAL "")
            string(APPEND rows "    {${id}, \"${name}\", \"${file}\", ${number}},\n")
        endif()
    endforeach()
    set(rows "${rows}" PARENT_SCOPE)
endfunction()

foreach(file IN LISTS sources)
    file(READ ${SOURCE_DIR}/${file} code)
    string(FIND "${code}" "namespace text {" at)
    if(at EQUAL -1)
        continue()
    endif()
    string(REPLACE ";" "@" code "${code}")
    string(REPLACE "[" "(" code "${code}")
    string(REPLACE "]" ")" code "${code}")
    string(REPLACE "\n" ";" lines "${code}")
    set(number 0)
    set(inside FALSE)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(inside)
            if(line MATCHES "^}")
                set(inside FALSE)
            else()
                read_line(${file} ${number} "${line}")
            endif()
        elseif(line MATCHES "^[ \t]*namespace text {(.*)$")
            set(rest "${CMAKE_MATCH_1}")
            if(rest MATCHES "}")
                string(REGEX REPLACE "}[^}]*$" "" rest "${rest}")
                read_line(${file} ${number} "${rest}")
            else()
                set(inside TRUE)
            endif()
        endif()
    endforeach()
endforeach()

set(text "// Made by cmake/NamedTexts.cmake from the sources when the game is built.\n\n")
string(APPEND text "#include \"core/tables/NamedTexts.h\"\n\n")
string(APPEND text "namespace {\n\nconstexpr NamedText kNamed[] = {\n${rows}};\n\n}  // namespace\n\n")
string(APPEND text "std::span<const NamedText> NamedTexts() {\n    return kNamed;\n}\n")
# Written only when it changes, so that a change elsewhere in the sources rebuilds nothing; the stamp says it was made.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
file(TOUCH ${STAMP})
