# SPDX-FileCopyrightText: 2026 岚禾
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian package: cpack -G DEB in a build configured with
# CMAKE_INSTALL_PREFIX=/usr (scripts/package does both); on Windows the
# installer and the ZIP of packaging-windows.cmake.
set(CPACK_PACKAGE_NAME dazhe)
set(CPACK_PACKAGE_VENDOR "岚禾")
set(CPACK_PACKAGE_CONTACT "岚禾 <${DAZHE_YOUXIANG}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Discount calculator for shoppers (打折计算器)")
set(CPACK_PACKAGE_DESCRIPTION
    "Type a discount rate in tenths and either the amount spent or a unit price and a quantity; one button fills in the amount spent, the amount due and the discount amount.")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://${DAZHE_WANGZHI}/")
set(CPACK_STRIP_FILES ON)
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging-windows.cmake)
  include(CPack)
  return()
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt libraries come from the binary; the captions need a CJK font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei")
# Qt's own texts in Chinese, and the opener for the web page and the mail link.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
include(CPack)
