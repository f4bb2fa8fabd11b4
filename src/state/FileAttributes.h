#pragma once

namespace pelkora {

// The attributes a file list filters by, mapped onto Linux: hidden is a name
// starting with "."; read-only is a file without any write permission bit;
// system is anything that is neither a regular file nor a directory (FIFO,
// socket, device, dangling link); archive does not exist on Linux.
struct FileAttributes {
    bool readOnly = false;
    bool hidden = false;
    bool system = false;
    bool archive = false;
};

// The attribute flags of a file list.
struct AttributeFlags {
    bool normal = true;
    bool readOnly = true;
    bool archive = true;
    bool hidden = false;
    bool system = false;

    bool operator==(const AttributeFlags &) const = default;
};

// Whether a file with these attributes is listed under these flags.
//  - A hidden file needs the hidden flag, a system file the system flag.
//  - With the normal flag on, every other file is listed, read-only ones too.
//  - With it off ("exclusive"), a file is listed only when it carries at
//    least one attribute and every attribute it carries has its flag on.
bool isListed(const FileAttributes &attributes, const AttributeFlags &flags);

// Read-only as Linux has it: none of the write permission bits is set, the
// same for every user, root included.
bool isReadOnlyMode(unsigned mode);

// Whether the filter can tell anything from the read-only attribute under
// these flags; when not, listing needs no per-file status call for it.
bool needsReadOnlyAttribute(const AttributeFlags &flags);

} // namespace pelkora
