# The program, its desktop entry and icon, and the scripts that create the tables on a server.

include(GNUInstallDirs)

install(TARGETS crm_talvenor)
install(FILES resources/crm_talvenor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/pictures/crm_talvenor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES db/postgresql.sql db/sqlserver.sql DESTINATION ${CMAKE_INSTALL_DATADIR}/crm_talvenor)
