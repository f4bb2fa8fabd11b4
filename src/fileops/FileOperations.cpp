#include "fileops/FileOperations.h"

namespace pelkora {

FileOperations::FileOperations(ProgramContext context) : context_(context) {}

void FileOperations::deleteKeyPressed() {}

} // namespace pelkora
