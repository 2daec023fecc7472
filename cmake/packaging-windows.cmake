# The Windows installer (NSIS, 64-bit Unicode, in Chinese) and the portable
# ZIP, both with dazhe.exe at their top: cpack in a Windows build
# (scripts/windows). Both carry the version as the program states it.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_VERSION ${DAZHE_VERSION_TEXT})
set(CPACK_PACKAGE_FILE_NAME dazhe-${DAZHE_VERSION_TEXT}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${DAZHE_APP_TITLE}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY dazhe)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_NSIS_MENU_LINKS dazhe.exe "${DAZHE_APP_TITLE}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "${DAZHE_APP_TITLE}")
set(CPACK_NSIS_DISPLAY_NAME "${DAZHE_APP_TITLE}")
set(CPACK_NSIS_INSTALLED_ICON_NAME dazhe.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/dazhe.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/dazhe.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "http://${DAZHE_WANGZHI}/")
set(CPACK_NSIS_CONTACT "${DAZHE_YOUXIANG}")
set(CPACK_NSIS_UNINSTALL_NAME uninstall)

# CPack's own installer script, made a 64-bit Unicode one whose pages are
# Chinese on every system: it offers Simplified Chinese alone, names the
# uninstaller's shortcut in Chinese too, and stays
# UTF-8 with a byte order mark so that makensis reads it as such.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in dazhe_nsis)
string(ASCII 239 187 191 dazhe_bom)
string(FIND "${dazhe_nsis}" "${dazhe_bom}" dazhe_bom_at)
if(dazhe_bom_at EQUAL 0)
  string(SUBSTRING "${dazhe_nsis}" 3 -1 dazhe_nsis)
endif()
string(REGEX REPLACE "[ \t]*!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n" "" dazhe_nsis
       "${dazhe_nsis}")
string(REGEX REPLACE "(;[^\n]*Languages)" "\\1\n  !insertmacro MUI_LANGUAGE \"SimpChinese\""
       dazhe_nsis "${dazhe_nsis}")
string(REPLACE "\\Uninstall.lnk" "\\卸载 ${DAZHE_APP_TITLE}.lnk" dazhe_nsis "${dazhe_nsis}")
if(NOT dazhe_nsis MATCHES "MUI_LANGUAGE \"SimpChinese\"")
  message(FATAL_ERROR "CPack's NSIS template has no languages section to make Chinese")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/nsis/NSIS.template.in
     "${dazhe_bom}Target amd64-unicode\n${dazhe_nsis}")
list(APPEND CMAKE_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis)
