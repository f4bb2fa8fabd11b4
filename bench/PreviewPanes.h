#pragma once

#include "browser/FileViewer.h"
#include "ui/LaterControl.h"
#include "ui/PictureBox.h"

#include <QPlainTextEdit>

namespace pelkora::bench {

// A preview pane of its own, its text panes made at once.
struct PreviewPanes {
    PictureBox picture;
    QPlainTextEdit wrapping;
    QPlainTextEdit scrolling;
    LaterControl<QPlainTextEdit> wrappingPane{&wrapping};
    LaterControl<QPlainTextEdit> scrollingPane{&scrolling};
    PreviewPane pane{&picture, &wrappingPane, &scrollingPane};
};

} // namespace pelkora::bench
