# Sources of the launcher, relative to src/.
set(PELKORA_LAUNCHER_SOURCES
  launcher/Launcher.cpp
  launcher/Launcher.h
  launcher/SelectionList.h
)
