/*
 * Lets GoogleTest compare recorded MessageRequest values in its assertions and print them when
 * they differ; both functions stand in the type's own namespace, where argument-dependent lookup
 * finds them.
 */
#pragma once

#include "platform/MessageBoxes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

// Recorded message boxes compare whole, every field, and print readably.
namespace pelkora {

inline bool operator==(const MessageRequest &a, const MessageRequest &b)
{
    return a.text == b.text && a.title == b.title && a.icon == b.icon && a.buttons == b.buttons;
}

inline void PrintTo(const MessageRequest &request, std::ostream *out)
{
    *out << '{' << ::testing::PrintToString(request.text) << ", " << ::testing::PrintToString(request.title)
         << ", icon " << int(request.icon) << ", buttons " << int(request.buttons) << '}';
}

} // namespace pelkora
