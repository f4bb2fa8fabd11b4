#pragma once

#include "platform/ConfigFolder.h"

namespace pelkora {

// $XDG_CONFIG_HOME/Pelkora, normally ~/.config/Pelkora.
class XdgConfigFolder final : public ConfigFolder {
public:
    QString path() const override;
};

} // namespace pelkora
