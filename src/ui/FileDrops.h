#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

class QAbstractItemView;

namespace pelkora {

// Lets a list take files dropped on it from any program (text/uri-list of
// this machine's files), always as a copy: the files themselves stay where
// they are. dropped gets the local paths in order, from the event loop once
// the drop is over, so that a message it shows never holds up the program
// the files came from.
void acceptFileDrops(QAbstractItemView &view, std::function<void(const std::vector<QByteArray> &paths)> dropped);

} // namespace pelkora
