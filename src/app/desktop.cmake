# Sources of the window layouts, help, the About box and desktop integration,
# relative to src/.
set(PELKORA_DESKTOP_SOURCES
  app/HelpAndAbout.cpp
  app/HelpAndAbout.h
  app/ScreenLayouts.cpp
  app/ScreenLayouts.h
  platform/HelpWindow.cpp
  platform/HelpWindow.h
  platform/help/help.qrc
)
