#pragma once

#include "ui/BackgroundRead.h"
#include "ui/LaterControl.h"

#include <QByteArray>

class QPlainTextEdit;

namespace pelkora {

class FileReader;
class PictureBox;

// The preview pane: one place, at most one of the three visible.
struct PreviewPane {
    PictureBox *picDisplay = nullptr;
    LaterControl<QPlainTextEdit> *txtDisplay2 = nullptr;  // wraps, no scroll bars
    LaterControl<QPlainTextEdit> *txtDisplay3 = nullptr;  // both scroll bars, no wrapping
};

// Shows files in the preview pane. The file is read in the background; a
// read that is not done at once leaves the pane empty until it is, and
// each new preview drops the one before.
class FileViewer {
public:
    FileViewer(PreviewPane pane, FileReader &reader);

    // Shows the file at path as text in the pane that wordWrapOff picks. A
    // path ending in "/" changes nothing; a file that cannot be read leaves
    // the pane with the text it has.
    void showText(const QByteArray &path, bool wordWrapOff, bool highBitFilter);

    // Shows a picture file in picDisplay, hiding the text panes; a file that
    // cannot be decoded shows an empty picture.
    void showPicture(const QByteArray &path);

    // Drops the preview still being read, so that it never shows.
    void cancel() { background_.cancel(); }

private:
    PreviewPane pane_;
    FileReader &reader_;
    BackgroundRead background_;
};

// Empties a text pane; one not made yet is empty already.
void clearIfMade(const LaterControl<QPlainTextEdit> *pane);

// The text a pane shows for gathered preview bytes: UTF-8 when the bytes
// are valid UTF-8, else Windows-1252.
QString previewDisplayText(const QByteArray &gathered);

} // namespace pelkora
