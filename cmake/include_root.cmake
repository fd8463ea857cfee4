# A library shows its users its own headers and no other folder's: its include folder, in the
# build, holds one link named after the library's source folder (its path from the top of the
# tree) to that folder, so that `#include "calc/number_text.h"` reaches calc's headers through
# calc's link, and a header of ui/ or tests/ is found only by a target that links ui or that
# test's library.
#     vornalt_include_root(TARGET PUBLIC|PRIVATE|INTERFACE)
function(vornalt_include_root target scope)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()
