# SPDX-FileCopyrightText: 2026 岚禾
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer (NSIS, in Chinese) and the portable ZIP, both with
# dazhe.exe at their top: cpack in a Windows build (scripts/windows). Both
# carry the version as the program states it.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_VERSION ${DAZHE_VERSION_TEXT})
set(CPACK_PACKAGE_FILE_NAME dazhe-${DAZHE_VERSION_TEXT}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${DAZHE_APP_TITLE}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY dazhe)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_NSIS_PACKAGE_NAME "${DAZHE_APP_TITLE}")
set(CPACK_NSIS_DISPLAY_NAME "${DAZHE_APP_TITLE}")
set(CPACK_NSIS_INSTALLED_ICON_NAME dazhe.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/dazhe.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/dazhe.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "http://${DAZHE_WANGZHI}/")
set(CPACK_NSIS_CONTACT "${DAZHE_YOUXIANG}")
set(CPACK_NSIS_UNINSTALL_NAME uninstall)
set(CPACK_DAZHE_VERSION_QUAD ${PROJECT_VERSION})

# The oldest Windows dazhe.exe starts on, from the functions it imports
# (scripts/windows checks them): SetProcessDpiAwarenessContext came with
# Windows 10 version 1703, build 15063; and it is a 64-bit program.
set(DAZHE_WINDOWS_BUILD 15063)
set(DAZHE_WINDOWS_NEEDED "64 位的 Windows 10（版本 1703 或更高）或 Windows 11")
set(CPACK_DAZHE_WINDOWS_BUILD ${DAZHE_WINDOWS_BUILD})
set(CPACK_DAZHE_WINDOWS_NEEDED "${DAZHE_WINDOWS_NEEDED}")
# The same, and the title and maker, for Windows in Traditional Chinese.
set(CPACK_DAZHE_WINDOWS_NEEDED_HANT "64 位元的 Windows 10（版本 1703 或更新版本）或 Windows 11")
set(CPACK_DAZHE_TITLE_HANT "${DAZHE_APP_TITLE_HANT}")
set(CPACK_DAZHE_VENDOR_HANT "嵐禾")

# The project's own installer script (cmake/nsis/NSIS.template.in), in
# place of CPack's.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
