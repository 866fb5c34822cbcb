# The installed game finds its data in ../share/pellbrook from its own place, so the prefix can be moved.
install(TARGETS pellbrook RUNTIME DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/pellbrook)
install(FILES packaging/pellbrook.desktop DESTINATION share/applications)
install(FILES packaging/pellbrook.svg DESTINATION share/icons/hicolor/scalable/apps)
