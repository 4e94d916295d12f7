# Writes OUT: the main window's form IN with each of its own widget classes
# (the pages) replaced by the Qt class it extends, and the form's class
# renamed BareMainWindow, for bench_startup's bare window.
file(READ "${IN}" form)
string(REGEX MATCH "<customwidgets>.*</customwidgets>" block "${form}")
string(REPLACE "<customwidget>" ";" entries "${block}")
foreach(entry IN LISTS entries)
  if(entry MATCHES "<class>([A-Za-z0-9_:]+)</class>.*<extends>([A-Za-z0-9_:]+)</extends>")
    string(REPLACE "<widget class=\"${CMAKE_MATCH_1}\"" "<widget class=\"${CMAKE_MATCH_2}\"" form "${form}")
  endif()
endforeach()
string(REGEX REPLACE "<customwidgets>.*</customwidgets>" "" form "${form}")
string(REPLACE "<class>MainWindow</class>" "<class>BareMainWindow</class>" form "${form}")
file(WRITE "${OUT}" "${form}")
