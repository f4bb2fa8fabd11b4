# Tests of the launcher, relative to tests/.
pelkora_add_test(launcher_logic_test launcher/LauncherLogicTest.cpp)
pelkora_add_test(launcher_ui_test
  launcher/FileLaunchUiTest.cpp
  launcher/StoredProgramsUiTest.cpp
  launcher/SelectionEditUiTest.cpp
  launcher/EditorLaunchUiTest.cpp
  launcher/LauncherFixture.h)
pelkora_add_test(launcher_seams_test launcher/LaunchSeamsTest.cpp)
pelkora_add_e2e_test(launcher-double-click-file)
pelkora_add_e2e_test(launcher-editor-right-click)
pelkora_add_e2e_test(launcher-stored-program)
