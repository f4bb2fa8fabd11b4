# Tests of the window layouts, help, the About box and desktop integration,
# relative to tests/.
pelkora_add_test(desktop_test
  desktop/ScreenLayoutsTest.cpp
  desktop/HelpAndAboutTest.cpp
  desktop/HelpWindowTest.cpp
  desktop/WindowSystemTest.cpp)

pelkora_add_e2e_test(layout-outer-size)
pelkora_add_e2e_test(layout-quarter-escape)
pelkora_add_e2e_test(wayland-native)
pelkora_add_e2e_test(wayland-xwayland)
pelkora_add_e2e_test(scale-two)

add_test(NAME desktop_install
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop/install-check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(desktop_install PROPERTIES LABELS unit TIMEOUT 60)

add_test(NAME desktop_metadata
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop/metadata-check.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(desktop_metadata PROPERTIES LABELS unit TIMEOUT 60)

# Runs the program on its own X server, so one at a time like the other e2e tests.
add_test(NAME e2e_package
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop/package-check.sh
          ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(e2e_package PROPERTIES LABELS e2e TIMEOUT 180 RUN_SERIAL TRUE)
