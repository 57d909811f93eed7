# Most of a small file's compile time goes into the same headers and templates as its neighbours',
# so the files of a folder are compiled in bundles: a clean build takes a third of the time, and a
# change to one file still only seconds. Names local to a file must be unique in its folder.
set(FILES_PER_BUNDLE 6 CACHE STRING "Source files compiled together; 1 suits editors' indexers")

function(add_bundle target name)
    if(FILES_PER_BUNDLE EQUAL 1)
        target_sources(${target} PRIVATE ${ARGN})
        return()
    endif()
    list(TRANSFORM ARGN REPLACE ".+" "#include \"\\0\"\n" OUTPUT_VARIABLE lines)
    string(JOIN "" text ${lines})
    file(CONFIGURE OUTPUT bundles/${name}.cpp CONTENT "${text}")
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/bundles/${name}.cpp)
endfunction()

# add_sources_under(TARGET FOLDER...): every source file in the folders, at any depth.
function(add_sources_under target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)

    foreach(folder IN LISTS folders)
        set(files ${sources})
        list(FILTER files INCLUDE REGEX "^${folder}/[^/]+$")
        list(LENGTH files count)
        math(EXPR last "${count} - 1")
        foreach(first RANGE 0 ${last} ${FILES_PER_BUNDLE})
            list(SUBLIST files ${first} ${FILES_PER_BUNDLE} bundle)
            add_bundle(${target} ${folder}/from_${first} ${bundle})
        endforeach()
    endforeach()
endfunction()
