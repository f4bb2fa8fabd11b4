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

add_test(NAME desktop_install
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop/install-check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(desktop_install PROPERTIES LABELS unit TIMEOUT 60)
