# A Windows build's .exe needs no DLL beside it: every DLL it imports is one of Windows's own.
#   cmake -DEXE=vestrel.exe -DOBJDUMP=x86_64-w64-mingw32-objdump -P windows_imports.cmake
# The C and C++ runtimes of MinGW-w64 (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll),
# ICU's and the ANTLR runtime's DLLs would each make this fail.
cmake_minimum_required(VERSION 3.25)
set(windows_own ADVAPI32.dll KERNEL32.dll msvcrt.dll SHELL32.dll)

execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read the headers of ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${headers}")
if(NOT names)
  message(FATAL_ERROR "${EXE} imports no DLL: not a Windows program?")
endif()
foreach(entry IN LISTS names)
  string(REPLACE "DLL Name: " "" dll "${entry}")
  if(NOT dll IN_LIST windows_own)
    message(FATAL_ERROR "${EXE} imports ${dll}, which is no DLL of Windows's own")
  endif()
  message(STATUS "imports ${dll}")
endforeach()
