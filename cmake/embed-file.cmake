# Writes a C++ source holding the bytes of a file as an array, for a picture compiled into the
# program: cmake -DINPUT=file -DOUTPUT=source.cpp -DNAME=symbol -P embed-file.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n  " bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Made at build time from ${INPUT}: do not edit.\n#include <cstddef>\n\nnamespace orvelt {\nextern const unsigned char ${NAME}[] = {\n  ${bytes}\n};\nextern const std::size_t ${NAME}Size = ${size};\n}  // namespace orvelt\n")
