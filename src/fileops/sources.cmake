# Sources of the file operations, relative to src/.
set(PELKORA_FILEOPS_SOURCES
  fileops/FileChanges.cpp
  fileops/FileChanges.h
  fileops/FileOperations.cpp
  fileops/FileOperations.h
  fileops/NameDialog.cpp
  fileops/NameDialog.h
  fileops/NewFileDialog.cpp
  fileops/NewFileDialog.h
  fileops/RenameDialog.cpp
  fileops/RenameDialog.h
  fileops/TypedName.cpp
  fileops/TypedName.h
)
