# Sources of the file operations, relative to src/.
set(PELKORA_FILEOPS_SOURCES
  fileops/FileOperations.cpp
  fileops/FileOperations.h
)
