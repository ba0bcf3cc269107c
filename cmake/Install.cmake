# What `cmake --install` lays down. The game looks for its files in ../share/belote from its own
# folder, so the installed tree works under any prefix.

set(baked ${PROJECT_BINARY_DIR}/share/belote)

install(TARGETS belote DESTINATION bin)
install(DIRECTORY ${baked} DESTINATION share)
install(FILES assets/desktop/belote.desktop DESTINATION share/applications)
install(FILES ${baked}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME belote.png)
install(FILES ${baked}/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME belote.svg)
