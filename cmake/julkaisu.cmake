# The facts of a release that the installed files carry, read from the
# files that hold them: the release date from debian/changelog, the size of
# the bundled database from data/yksikot.txt, and the copyright file from
# LICENSE. Each function fails the configure step when its file is not as
# expected, and the configure step runs again whenever one of them changes.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/debian/changelog
  ${PROJECT_SOURCE_DIR}/data/yksikot.txt)

# Sets tulos to the date of the newest changelog entry as YYYY-MM-DD; that
# entry must be for the project's version.
function(muunnos_julkaisupaiva tulos)
  file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog rivit ENCODING UTF-8)
  list(GET rivit 0 otsikko)
  if(NOT otsikko MATCHES "^muunnos \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "debian/changelog begins with '${otsikko}', \
not with an entry for version ${PROJECT_VERSION}")
  endif()
  list(FILTER rivit INCLUDE REGEX "^ -- ")
  list(GET rivit 0 allekirjoitus)
  if(NOT allekirjoitus MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "no date in debian/changelog's line '${allekirjoitus}'")
  endif()
  set(kuukaudet Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND kuukaudet ${CMAKE_MATCH_2} kuukausi)
  math(EXPR kuukausi "${kuukausi} + 1" OUTPUT_FORMAT DECIMAL)
  math(EXPR paiva "${CMAKE_MATCH_1}")
  set(vuosi ${CMAKE_MATCH_3})
  if(kuukausi LESS 10)
    set(kuukausi 0${kuukausi})
  endif()
  if(paiva LESS 10)
    set(paiva 0${paiva})
  endif()
  set(${tulos} ${vuosi}-${kuukausi}-${paiva} PARENT_SCOPE)
endfunction()

# Sets yksikoita and suureita to the number of units and of quantities in
# the bundled database: every quantity is a tree, so it has one unit more
# than it has rules.
function(muunnos_kannan_koko yksikoita suureita)
  set(kanta ${PROJECT_SOURCE_DIR}/data/yksikot.txt)
  file(STRINGS ${kanta} saannot ENCODING UTF-8 REGEX "^[A-Za-z]")
  file(STRINGS ${kanta} otsikot ENCODING UTF-8 REGEX "^// .* \\(perusyksikkö [A-Za-z0-9]+\\)$")
  list(LENGTH saannot saantoja)
  list(LENGTH otsikot otsikoita)
  math(EXPR yhteensa "${saantoja} + ${otsikoita}")
  set(${yksikoita} ${yhteensa} PARENT_SCOPE)
  set(${suureita} ${otsikoita} PARENT_SCOPE)
endfunction()

# Writes kohde, the copyright file in Debian's machine-readable format, from
# LICENSE and the template debian/copyright.in; yhteys is its contact.
function(muunnos_copyright kohde yhteys)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE lisenssi)
  if(NOT lisenssi MATCHES "Copyright \\(c\\) ([^\n]*)")
    message(FATAL_ERROR "LICENSE has no line 'Copyright (c) ...'")
  endif()
  set(MUUNNOS_TEKIJANOIKEUS "${CMAKE_MATCH_1}")
  set(MUUNNOS_YHTEYS "${yhteys}")
  # The licence text from "Permission" on, each line indented by one blank
  # and each empty line written as " .".
  string(FIND "${lisenssi}" "Permission" alku)
  string(SUBSTRING "${lisenssi}" ${alku} -1 lisenssi)
  string(STRIP "${lisenssi}" lisenssi)
  string(REPLACE "\n\n" "\n.\n" lisenssi "${lisenssi}")
  string(REPLACE "\n" "\n " MUUNNOS_LISENSSI " ${lisenssi}")
  configure_file(${PROJECT_SOURCE_DIR}/debian/copyright.in ${kohde} @ONLY)
endfunction()
