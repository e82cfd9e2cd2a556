# cmake -DAPPSTREAMCLI=<appstreamcli> -DMETAINFO=<file> -DVERSION=<1.2.3> -P MetainfoTest.cmake
# The metainfo passes the validator (without the network, which would fetch the screenshots), and the first
# of its releases, the newest, is the version being built.
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${METAINFO}" OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli refuses the metainfo:\n${out}${err}")
endif()
file(READ "${METAINFO}" text)
if(NOT text MATCHES "<releases>[ \t\r\n]*<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "the metainfo names no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1}, the build is ${VERSION}")
endif()
