# Tests of the file operations, relative to tests/.
pelkora_add_test(fileops_test
  fileops/FileChangesTest.cpp
  fileops/FileOpsFixture.h
  fileops/DeleteFileTest.cpp
  fileops/RenameFileTest.cpp
  fileops/NewFileTest.cpp)

pelkora_add_e2e_test(fileops-delete-with-confirmation)
pelkora_add_e2e_test(fileops-focus-is-no-click)
