# The releases of CHANGELOG.md, for the store metadata and the Debian
# package's changelog. An entry is a heading "## VERSION (YYYY-MM-DD)"
# followed by its changes, one line each starting with "- ".
#
# kalvenkuru_read_releases(FILE) sets, in the caller's scope:
#   KALVENKURU_RELEASES                    the versions, newest first
#   KALVENKURU_RELEASE_<version>_DATE      its date, YYYY-MM-DD
#   KALVENKURU_RELEASE_<version>_CHANGES   how many changes it lists
#   KALVENKURU_RELEASE_<version>_CHANGE_<n> the n-th change (from 1), as written
function(kalvenkuru_read_releases file)
  file(READ ${file} text)
  # Semicolons would split CMake's lists; they are kept apart until the line is stored.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(releases "")
  set(version "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9]+(\\.[0-9]+)+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      set(version ${CMAKE_MATCH_1})
      list(APPEND releases ${version})
      set(KALVENKURU_RELEASE_${version}_DATE ${CMAKE_MATCH_3} PARENT_SCOPE)
      set(count 0)
    elseif(line MATCHES "^## ")
      message(FATAL_ERROR "${file}: a release heading is \"## VERSION (YYYY-MM-DD)\", not \"${line}\"")
    elseif(version AND line MATCHES "^- (.+)$")
      math(EXPR count "${count} + 1")
      string(REPLACE "<semicolon>" ";" change "${CMAKE_MATCH_1}")
      set(KALVENKURU_RELEASE_${version}_CHANGE_${count} "${change}" PARENT_SCOPE)
      set(KALVENKURU_RELEASE_${version}_CHANGES ${count} PARENT_SCOPE)
    endif()
  endforeach()
  if(NOT releases)
    message(FATAL_ERROR "${file} names no release")
  endif()
  set(KALVENKURU_RELEASES ${releases} PARENT_SCOPE)
endfunction()

# Text for XML: the characters XML reserves as entities, Markdown's code
# quotes left out.
function(kalvenkuru_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "`" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The day of the week of a YYYY-MM-DD date as Debian's changelog writes it
# (RFC 5322), by Zeller's congruence.
function(kalvenkuru_rfc5322_date out date)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${date}")
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  set(y ${year})
  set(m ${month})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} % 100 + (${y} % 100) / 4 + (${y} / 100) / 4 + 5 * (${y} / 100)) % 7")
  # Zeller counts from Saturday.
  set(names Sat Sun Mon Tue Wed Thu Fri)
  list(GET names ${weekday} weekday_name)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# Words filled into lines of at most `width` characters: the first starts
# with `first`, the others with `rest`.
function(kalvenkuru_fill out text width first rest)
  string(REPLACE "`" "" text "${text}")
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE " " ";" words "${text}")
  set(result "")
  set(line "${first}")
  set(line_has_word FALSE)
  foreach(word IN LISTS words)
    string(REPLACE "<semicolon>" ";" candidate "${line} ${word}")
    string(LENGTH "${candidate}" length)
    if(line_has_word AND length GREATER width)
      string(APPEND result "${line}\n")
      set(line "${rest}${word}")
    elseif(line_has_word)
      string(APPEND line " ${word}")
    else()
      string(APPEND line "${word}")
    endif()
    set(line_has_word TRUE)
  endforeach()
  string(APPEND result "${line}\n")
  string(REPLACE "<semicolon>" ";" result "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
