# Run as a script: writes OUTPUT, a source file with a checksum of each folder of code that baking may use.

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/src/engine/* ${ROOT}/tools/bake/*)
set(rows "")
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    if(files)
        set(sums "")
        foreach(file IN LISTS files)
            file(MD5 ${file} sum)
            string(APPEND sums ${sum})
        endforeach()
        string(MD5 sum ${sums})
        string(APPEND rows "    {\"${folder}\", \"${sum}\"},\n")
    endif()
endforeach()
file(WRITE ${OUTPUT}
    "#include \"bake/frame/Step.h\"\n\n"
    "const std::map<std::string_view, std::string_view> bake::codeHashes{\n${rows}};\n")
