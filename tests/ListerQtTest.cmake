# Run after each build of a QtTest program: writes the ctest tests of its
# test functions, one test per function, as the program lists them
# (-functions).  Variables: PROGRAMME, NOM (the tests' prefix), SORTIE (the
# file written), DOSSIER (each test keeps its settings and home in a folder
# of its own there, so that tests run side by side), LABELS.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          ${PROGRAMME} -functions
  OUTPUT_VARIABLE liste
  ERROR_VARIABLE erreurs
  RESULT_VARIABLE code
  TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAMME} -functions : ${code}\n${erreurs}")
endif()

string(REPLACE "\n" ";" lignes "${liste}")
set(contenu "")
set(nombre 0)
foreach(ligne IN LISTS lignes)
  if(NOT ligne MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    continue()
  endif()
  set(fonction "${CMAKE_MATCH_1}")
  set(test "${NOM}.${fonction}")
  set(d "${DOSSIER}/${test}")
  string(APPEND contenu
    "add_test([==[${test}]==] [==[${PROGRAMME}]==] [==[${fonction}]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES LABELS [==[${LABELS}]==] ENVIRONMENT "
    "[==[QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${d}/config;HOME=${d}/home;LANG=fr_FR.UTF-8]==])\n")
  math(EXPR nombre "${nombre} + 1")
endforeach()
if(nombre EQUAL 0)
  message(FATAL_ERROR "${PROGRAMME} -functions : aucune fonction de test")
endif()
file(WRITE "${SORTIE}" "${contenu}")
