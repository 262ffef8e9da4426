# `cmake --install` lays the game out as a prefix: the program in bin/, its assets (with the font the build
# copies beside them) in share/rivetwing/, where the program looks when there are none beside it, and a desktop
# entry whose icon is the window's own picture.
include(GNUInstallDirs)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/rivetwing/assets)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/rivetwing.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/sprites/app/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME rivetwing.svg)
