# `ambon --pdf` on a demo data set: the schedule, the letters, the note, the assignment
# list and the wishlist as PDFs whose text holds their key words, a data folder left
# exactly as it was, and one line on stderr with the right exit code for each kind of bad
# input.
set(work "${CMAKE_CURRENT_BINARY_DIR}/cli-pdf")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(data "${work}/data")
execute_process(COMMAND "${MAKE_DEMO}" "${data}" --today 2026-12-12 RESULT_VARIABLE rc
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_demo failed: ${rc}")
endif()

function(snapshot out)
  file(GLOB files LIST_DIRECTORIES true "${data}/*" "${data}/.*")
  list(SORT files)
  set(lines "")
  foreach(f IN LISTS files)
    if(IS_DIRECTORY "${f}")
      list(APPEND lines "${f} dir")
    else()
      file(SHA256 "${f}" hash)
      list(APPEND lines "${f} ${hash}")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
snapshot(before)

set(pdf "${work}/schema.pdf")
execute_process(COMMAND "${AMBON}" --pdf "${pdf}" --doc schedule --from 2026-12-13 --weeks 8
                        --today 2026-12-12 "${data}"
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "ambon --pdf exited with ${rc}: ${err}")
endif()
find_program(PDFTOTEXT pdftotext REQUIRED)
execute_process(COMMAND "${PDFTOTEXT}" -layout "${pdf}" - OUTPUT_VARIABLE text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read the PDF")
endif()
foreach(expected "Openbare lezingen schema" "Spreker" "Voorzitter" "Lezing ")
  string(FIND "${text}" "${expected}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "the PDF lacks '${expected}':\n${text}")
  endif()
endforeach()

# The letters, the note, the assignment list and the wishlist: each a PDF with its key
# texts. The demo's home congregation (Amersvoort-Noord) meets on Sundays; on Saturday
# 12 December Floris Dekker gives talk 2 in Wilgendam.
function(expect_document name options texts)
  set(out "${work}/${name}.pdf")
  execute_process(COMMAND "${AMBON}" --pdf "${out}" --doc ${name} ${options} --today 2026-12-12
                          "${data}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "ambon --pdf --doc ${name} exited with ${rc}: ${err}")
  endif()
  execute_process(COMMAND "${PDFTOTEXT}" -layout "${out}" - OUTPUT_VARIABLE text)
  foreach(expected IN LISTS texts)
    string(FIND "${text}" "${expected}" pos)
    if(pos EQUAL -1)
      message(FATAL_ERROR "the ${name} PDF lacks '${expected}':\n${text}")
    endif()
  endforeach()
endfunction()
expect_document(guest-letter "--from;2026-12-13"
                "Geliefde broeder;We zijn verheugd;December 13, 2026;Je broer,;Talk Coordinator")
expect_document(outgoing-note "--from;2026-12-12;--slot;1"
                "Lezing toewijzing;Floris Dekker;in Wilgendam;( Saturday );Koninkrijkszaal")
expect_document(local-assignments "--brother;dekker, floris"
                "Floris Dekker;Toewijzingen;Lezing 2;in Wilgendam")
expect_document(wishlist "" "Wenselijke Lezingen;Prioriteit;Medium")

snapshot(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "--pdf changed the data folder:\n${before}\n---\n${after}")
endif()

# Bad input: the exit code and exactly one line on stderr.
function(expect_failure code)
  execute_process(COMMAND "${AMBON}" ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err
                  OUTPUT_QUIET)
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  if(NOT rc EQUAL ${code} OR NOT lines EQUAL 1)
    message(FATAL_ERROR "ambon ${ARGN}: expected exit ${code} and one line, got ${rc}: ${err}")
  endif()
endfunction()
expect_failure(2 --pdf "${pdf}" --doc timetable --from 2026-12-13 --weeks 8 "${data}")
expect_failure(2 --pdf "${pdf}" --doc schedule --from 2026-12-13 "${data}")
expect_failure(2 --pdf "${pdf}" --doc schedule --from 2026-13-01 --weeks 8 "${data}")
expect_failure(2 --pdf "${pdf}" --doc schedule --from 2026-12-13 --weeks 0 "${data}")
expect_failure(2 --pdf "${pdf}" --doc schedule --from 2026-12-13 --weeks 157 "${data}")
expect_failure(2 --pdf "${pdf}" --doc schedule --from 2099-06-01 --weeks 8 "${data}")
expect_failure(2 --frobnicate)
expect_failure(2 --pdf "${pdf}" --doc outgoing-note --from 2026-12-13 --slot 7 "${data}")
expect_failure(2 --pdf "${pdf}" --doc local-assignments --brother "Nobody Here" "${data}")
expect_failure(2 --pdf "${pdf}" --doc wishlist --weeks 3 "${data}")
expect_failure(1 --pdf "${pdf}" --doc schedule --from 2026-12-13 --weeks 8 "${work}/missing")
expect_failure(3 --pdf "${work}/no/such/folder/x.pdf" --doc schedule --from 2026-12-13 --weeks 8
               "${data}")

execute_process(COMMAND "${AMBON}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
foreach(mode "--check" "--pdf" "--help")
  string(FIND "${help}" "ambon ${mode}" pos)
  if(NOT rc EQUAL 0 OR pos EQUAL -1)
    message(FATAL_ERROR "ambon --help does not list ${mode}:\n${help}")
  endif()
endforeach()

snapshot(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "a failed run changed the data folder")
endif()
file(REMOVE_RECURSE "${work}")
