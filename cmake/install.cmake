install(TARGETS super-dravik DESTINATION bin)
install(DIRECTORY content ${share_dir}/clips DESTINATION share/super-dravik)
install(FILES content/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME super-dravik.svg)

# The entry names the program by its full path, which is only known when installing.
set(desktop_entry ${CMAKE_BINARY_DIR}/super-dravik.desktop)
install(CODE "configure_file(\"${CMAKE_CURRENT_LIST_DIR}/super-dravik.desktop.in\" \"${desktop_entry}\" @ONLY)")
install(FILES ${desktop_entry} DESTINATION share/applications)
