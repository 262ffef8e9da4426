# `cmake --install` lays the game out as a prefix: the program in bin/, its assets (with the font the build
# copies beside them) in share/rivetwing/, where the program looks when there are none beside it, and a desktop
# entry whose icon is the window's own picture. The entry names the program by its installed path, so that it
# starts from a menu whether or not the prefix's bin/ is on the PATH.
include(GNUInstallDirs)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/rivetwing/assets)
install(CODE "
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/rivetwing.desktop\")
    file(READ \"${PROJECT_SOURCE_DIR}/cmake/rivetwing.desktop\" text)
    string(REPLACE \"Exec=rivetwing\" \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/rivetwing\\\"\" text \"\${text}\")
    message(STATUS \"Installing: \${entry}\")
    file(WRITE \"\${entry}\" \"\${text}\")
")
install(FILES ${PROJECT_SOURCE_DIR}/assets/sprites/app/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME rivetwing.svg)
