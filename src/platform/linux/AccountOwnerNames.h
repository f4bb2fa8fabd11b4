#pragma once

#include "platform/OwnerNames.h"

namespace pelkora {

// The owner is the full name of the user's account, else the login name;
// Linux keeps no organisation.
class AccountOwnerNames final : public OwnerNames {
public:
    std::optional<OwnerInfo> read() override;

    // The full name in an account's comment field is its first comma field,
    // without trailing blanks.
    static QString fullNameFromComment(const QByteArray &comment);
};

} // namespace pelkora
