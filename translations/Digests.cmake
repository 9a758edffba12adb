# Writes OUTPUT: a line "<sha256>  <file name>" for each catalogue in FILES
# (a list separated by '|'), which the programs check a catalogue against
# before Qt reads it.
string(REPLACE "|" ";" files "${FILES}")
set(lines "")
foreach(file ${files})
  file(SHA256 ${file} digest)
  get_filename_component(name ${file} NAME)
  string(APPEND lines "${digest}  ${name}\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
