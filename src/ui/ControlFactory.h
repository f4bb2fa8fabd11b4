#pragma once

#include "ui/Twips.h"

#include <QString>
#include <QWidget>

#include <utility>

namespace pelkora {

// A control made with its constructor's arguments and given its objectName,
// by which the end-to-end scripts find it.
template <typename Widget, typename... Args>
Widget *namedControl(const QString &name, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

template <typename Widget, typename... Args>
Widget *namedControl(const char *name, Args &&...args)
{
    return namedControl<Widget>(QString::fromLatin1(name), std::forward<Args>(args)...);
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A captioned child control at its place in twips.
template <typename Widget>
Widget *placedControl(QWidget *parent, const char *name, const QString &caption, TwipsRect place)
{
    auto *widget = namedControl<Widget>(name, caption, parent);
    placeInTwips(widget, place.left, place.top, place.width, place.height);
    return widget;
}

} // namespace pelkora
