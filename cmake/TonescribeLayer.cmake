# The layers of Tonescribe and the rule that keeps them apart.
#
# Every header is included by its path from the project root
# ("platform/gdi/CDC.h"), but the project root itself is on no include path.
# Instead each target gets a tree of its own under build/layers/<target>,
# holding links to just the folders (or single files) it owns, and hands that
# tree on to whatever links it. So a file can include a header only when its
# target links the layer that owns the header: an include across a boundary
# the design forbids (the sound layer reaching into the framework, say) fails
# to build instead of holding by habit.

# Compile options for every target: strict warnings (errors in CI), and no
# fused multiply-add anywhere, so that the analysis and the display arithmetic
# give the same bits whatever the -march.
add_library(tonescribe_options INTERFACE)
target_compile_options(tonescribe_options INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off)
if(TONESCRIBE_WERROR)
  target_compile_options(tonescribe_options INTERFACE -Werror)
endif()
if(NOT TONESCRIBE_TARGET_CLONES)
  target_compile_definitions(tonescribe_options INTERFACE TONESCRIBE_NO_TARGET_CLONES)
endif()

# tonescribe_layer(<target> <path>...)
#
# Makes each <path> (a folder or a file, relative to the project root)
# includable by <target> and by every target that links it, and gives
# <target> the project's compile options. Executables keep their tree to
# themselves.
function(tonescribe_layer target)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  elseif(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
  target_link_libraries(${target} ${scope} tonescribe_options)
endfunction()
