# cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DNAME=kSomethingText -DNAMESPACE=ns -P EmbedText.cmake
# Writes a C++ source that holds the bytes of INPUT as `const char NAME[]` (with a closing
# NUL) and their count, without it, as `const std::size_t` NAME with "Text" turned "Size".
# The source is replaced only when it changes, so an unchanged file builds nothing again.
file(READ "${INPUT}" bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
string(REGEX REPLACE "(('[^']*',){16})" "\\1\n    " bytes "${bytes}")
string(REPLACE "Text" "Size" sizeName "${NAME}")
file(WRITE "${OUTPUT}.new"
"// Made by the build from ${INPUT}; do not edit.\n"
"#include <cstddef>\n\n"
"namespace ${NAMESPACE} {\n\n"
"extern const char ${NAME}[];\n"
"extern const std::size_t ${sizeName};\n"
"const char ${NAME}[] = {\n    ${bytes}'\\0'};\n"
"const std::size_t ${sizeName} = ${size};\n\n"
"}  // namespace ${NAMESPACE}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
