# Copies the page forms for lupdate with their class named "MainWindow": the
# program translates their texts in that context (uic --tr gwFormTr), and
# lupdate takes a form's context from its class name.
#   cmake "-DFORMS=a.ui,b.ui" -DOUT=<folder> -P FormsForLupdate.cmake
string(REPLACE "," ";" FORMS "${FORMS}")
file(MAKE_DIRECTORY "${OUT}")
foreach(form ${FORMS})
  file(READ "${form}" text)
  string(REGEX REPLACE "<class>[A-Za-z]+</class>" "<class>MainWindow</class>" text "${text}")
  get_filename_component(name "${form}" NAME)
  file(WRITE "${OUT}/${name}" "${text}")
endforeach()
