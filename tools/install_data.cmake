# Puts the shipped data tables and pattern pictures beside the program without
# throwing away what the program or the user changed there, the way package
# managers treat configuration files:
#
#   cmake -DSOURCE_DIR=<project> -DDEST_DIR=<folder of qvx-pnb> [-DMODE=reset]
#         -P tools/install_data.cmake
#
# For every shipped file under data/ and images/ of SOURCE_DIR, the copy in
# DEST_DIR is
#   - installed when there is none;
#   - replaced by the shipped one when it is still exactly the copy that this
#     script installed last time (so a change to the shipped data arrives);
#   - kept otherwise: the program (the price import rewrites
#     data/Antennas.tbl) or the user changed it. One line names it, once for
#     each shipped version that was not installed.
# MODE=reset installs every shipped file whatever is there; a changed copy is
# first saved under DEST_DIR/data-before-reset/<date-time>/, and named.
#
# What was installed is listed in DEST_DIR/.shipped-data.sha256, in the format
# of sha256sum, so that `sha256sum -c .shipped-data.sha256` in that folder shows
# the files changed since; DEST_DIR/.shipped-data.kept lists the shipped
# versions already reported as not installed. Every file is written under a
# temporary name and renamed into place, the lists last: a run stopped at any
# point leaves whole files, and the next run finishes the work.
cmake_minimum_required(VERSION 3.21)

if(NOT SOURCE_DIR OR NOT DEST_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<project> -DDEST_DIR=<folder> [-DMODE=install|reset] -P install_data.cmake")
endif()
# Relative folders are taken from the current folder, as the shell gives
# them ("." for the project when run from there).
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
get_filename_component(DEST_DIR "${DEST_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
if(NOT MODE)
  set(MODE install)
endif()
if(NOT MODE MATCHES "^(install|reset)$")
  message(FATAL_ERROR "install_data: MODE must be install or reset, not '${MODE}'")
endif()
if(NOT FOLDERS)
  set(FOLDERS data images)
endif()
set(manifest "${DEST_DIR}/.shipped-data.sha256")
set(kept_list "${DEST_DIR}/.shipped-data.kept")
set(tmp_suffix ".qvx-installing")

# read_list(FILE PREFIX): for every "<sha256>  <path>" line of FILE, sets
# PREFIX_<key of path> (see key_of) to the hash in the caller's scope and
# appends the path to PREFIX_paths.
function(read_list file prefix)
  set(paths)
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^([0-9a-f]+)  (.+)$")
        set(path "${CMAKE_MATCH_2}")
        set(hash "${CMAKE_MATCH_1}")
        key_of(key "${path}")
        set(${prefix}_${key} "${hash}" PARENT_SCOPE)
        list(APPEND paths "${path}")
      endif()
    endforeach()
  endif()
  set(${prefix}_paths "${paths}" PARENT_SCOPE)
endfunction()

# key_of(VAR PATH): a name for PATH that is valid in a variable name.
function(key_of var path)
  string(MD5 key "${path}")
  set(${var} "${key}" PARENT_SCOPE)
endfunction()

# replace(SOURCE DEST): writes SOURCE's content to DEST under a temporary name
# in DEST's folder, then renames it over DEST.
function(replace source dest)
  get_filename_component(dir "${dest}" DIRECTORY)
  get_filename_component(name "${dest}" NAME)
  set(tmp "${dir}/.${name}${tmp_suffix}")
  file(MAKE_DIRECTORY "${dir}")
  file(REMOVE "${tmp}")
  file(COPY_FILE "${source}" "${tmp}" RESULT failed)
  if(failed)
    file(REMOVE "${tmp}")
    message(FATAL_ERROR "install_data: cannot write ${tmp}: ${failed}")
  endif()
  file(RENAME "${tmp}" "${dest}" RESULT failed)
  if(failed)
    file(REMOVE "${tmp}")
    message(FATAL_ERROR "install_data: cannot replace ${dest}: ${failed}")
  endif()
endfunction()

# write_list(FILE TEXT): the same, for one of the two lists.
function(write_list file text)
  set(tmp "${file}${tmp_suffix}")
  file(WRITE "${tmp}" "${text}")
  file(RENAME "${tmp}" "${file}" RESULT failed)
  if(failed)
    file(REMOVE "${tmp}")
    message(FATAL_ERROR "install_data: cannot replace ${file}: ${failed}")
  endif()
endfunction()

# Temporary files of a run that was stopped midway.
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE stale LIST_DIRECTORIES false "${DEST_DIR}/${folder}/.*${tmp_suffix}")
  if(stale)
    file(REMOVE ${stale})
  endif()
endforeach()

read_list("${manifest}" installed)
read_list("${kept_list}" kept)

set(shipped)
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*")
  list(APPEND shipped ${files})
endforeach()
list(SORT shipped)
# Nothing shipped means SOURCE_DIR is not the project: stop before the lists
# are rewritten, rather than report success having done nothing.
if(NOT shipped)
  string(REPLACE ";" "/, " shown_folders "${FOLDERS}")
  message(FATAL_ERROR "install_data: no shipped file in ${SOURCE_DIR} (looked in its ${shown_folders}/): "
                      "SOURCE_DIR must be the project folder; nothing was installed")
endif()

string(TIMESTAMP stamp "%Y%m%d-%H%M%S")
set(backup "${DEST_DIR}/data-before-reset/${stamp}")
set(suffix 1)
while(EXISTS "${backup}")
  math(EXPR suffix "${suffix} + 1")
  set(backup "${DEST_DIR}/data-before-reset/${stamp}-${suffix}")
endwhile()

set(manifest_text "")
set(kept_text "")
foreach(rel IN LISTS shipped)
  if(rel MATCHES "${tmp_suffix}$")
    continue()
  endif()
  set(src "${SOURCE_DIR}/${rel}")
  set(dest "${DEST_DIR}/${rel}")
  file(SHA256 "${src}" new_hash)
  key_of(key "${rel}")
  set(last_hash "${installed_${key}}")
  set(present_hash "")
  if(IS_SYMLINK "${dest}" OR IS_DIRECTORY "${dest}")
    set(present_hash "changed")  # never the same as a hash: kept
  elseif(EXISTS "${dest}")
    file(SHA256 "${dest}" present_hash)
  endif()

  if(present_hash STREQUAL new_hash)
    set(action same)
  elseif(present_hash STREQUAL "" OR present_hash STREQUAL last_hash)
    set(action install)
  elseif(MODE STREQUAL "reset")
    set(action save_and_install)
  else()
    set(action keep)
  endif()

  if(action STREQUAL "save_and_install")
    get_filename_component(dir "${backup}/${rel}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    if(IS_SYMLINK "${dest}" OR IS_DIRECTORY "${dest}")
      file(RENAME "${dest}" "${backup}/${rel}" RESULT failed)
    else()
      # A copy, so that the file is never missing: replace() renames over it.
      file(COPY_FILE "${dest}" "${backup}/${rel}" RESULT failed)
    endif()
    if(failed)
      message(FATAL_ERROR "install_data: cannot save ${dest} in ${backup}: ${failed}")
    endif()
    message(NOTICE "qvx-data: ${rel} restored; the copy that was there is saved as ${backup}/${rel}")
    set(action install)
  endif()

  if(action STREQUAL "install")
    replace("${src}" "${dest}")
  endif()

  if(action STREQUAL "keep")
    if(NOT last_hash STREQUAL "")
      string(APPEND manifest_text "${last_hash}  ${rel}\n")
    endif()
    string(APPEND kept_text "${new_hash}  ${rel}\n")
    if(NOT "${kept_${key}}" STREQUAL new_hash)
      message(NOTICE "qvx-data: kept ${rel}: changed beside the program, so the shipped copy was not installed (./run.sh --reset-data installs it)")
    endif()
  else()
    string(APPEND manifest_text "${new_hash}  ${rel}\n")
  endif()
endforeach()

# Files installed before that are no longer shipped stay where they are, and
# in the list while they are there.
foreach(rel IN LISTS installed_paths)
  if(NOT rel IN_LIST shipped AND EXISTS "${DEST_DIR}/${rel}")
    key_of(key "${rel}")
    string(APPEND manifest_text "${installed_${key}}  ${rel}\n")
  endif()
endforeach()

file(MAKE_DIRECTORY "${DEST_DIR}")
write_list("${manifest}" "${manifest_text}")
write_list("${kept_list}" "${kept_text}")
