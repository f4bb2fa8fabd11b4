# Sources of the window layouts, help, the About box and desktop integration,
# relative to src/.
set(PELKORA_DESKTOP_SOURCES
  app/AboutBox.cpp
  app/AboutBox.h
  app/HelpAndAbout.cpp
  app/HelpAndAbout.h
  app/OuterWindowSize.cpp
  app/OuterWindowSize.h
  app/ProgramIcon.cpp
  app/ProgramIcon.h
  app/ScreenLayouts.cpp
  app/ScreenLayouts.h
  platform/HelpWindow.cpp
  platform/HelpWindow.h
  platform/WindowSystem.cpp
  platform/WindowSystem.h
  platform/help/help.qrc
  ${PROJECT_SOURCE_DIR}/desktop/icons/programicon.qrc
)
