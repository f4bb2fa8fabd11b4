#include "browser/FileViewer.h"

#include "browser/DecodeTurns.h"
#include "browser/PreviewText.h"
#include "picture/PictureDecoder.h"
#include "picture/Windows1252.h"
#include "platform/FileReader.h"
#include "state/Paths.h"
#include "ui/PictureBox.h"

#include <QPlainTextEdit>

namespace pelkora {
namespace {

PictureFormat formatOf(const QByteArray &path)
{
    if (path.endsWith("ico"))
        return PictureFormat::Icon;
    if (path.endsWith("wmf"))
        return PictureFormat::Metafile;
    return PictureFormat::Bitmap;
}

// These run on the reading thread: they touch no widget.
std::optional<QString> readText(FileReader &reader, const QByteArray &path, bool highBitFilter)
{
    const std::unique_ptr<OpenFile> file = reader.open(path);
    if (!file)
        return std::nullopt;
    const std::optional<QByteArray> text =
        gatherPreviewText([&file](char *data, qint64 size) { return file->read(data, size); }, highBitFilter);
    if (!text)
        return std::nullopt;
    return previewDisplayText(*text);
}

// Never destroyed: an abandoned decode may still end after the program.
DecodeTurns &decodeTurns()
{
    static DecodeTurns *const kept = new DecodeTurns;
    return *kept;
}

// A picture no longer wanted stops between blocks of its read and is not
// decoded.
QImage readPicture(FileReader &reader, const QByteArray &path, const BackgroundRead::StillWanted &stillWanted)
{
    QByteArray bytes;
    {
        const std::unique_ptr<OpenFile> file = reader.open(path);
        if (!file || !readWholeFile(*file, bytes, kMaxPictureFileBytes, stillWanted))
            return {};
    }
    const std::unique_ptr<DecodeTurns::Turn> turn = decodeTurns().take(stillWanted);
    return turn ? decodePicture(bytes, formatOf(path)) : QImage();
}

// A pane not made yet is hidden already.
void hideIfMade(const LaterControl<QPlainTextEdit> *pane)
{
    if (QPlainTextEdit *made = pane->ifMade())
        made->hide();
}

} // namespace

void clearIfMade(const LaterControl<QPlainTextEdit> *pane)
{
    if (QPlainTextEdit *made = pane->ifMade())
        made->setPlainText(QString());
}

QString previewDisplayText(const QByteArray &gathered)
{
    // Every gathered line ends in CR LF; a text pane breaks lines on LF.
    QByteArray lines = gathered;
    lines.replace("\r\n", "\n");
    // Text that is not UTF-8 comes from the Windows code page.
    return lines.isValidUtf8() ? QString::fromUtf8(lines) : fromWindows1252(lines);
}

FileViewer::FileViewer(PreviewPane pane, FileReader &reader) : pane_(pane), reader_(reader) {}

void FileViewer::showText(const QByteArray &path, bool wordWrapOff, bool highBitFilter)
{
    if (path.endsWith('/'))
        return;
    pane_.picDisplay->hide();
    // Hidden, a picture is never shown again: the next one replaces it.
    pane_.picDisplay->setPicture({});
    QPlainTextEdit *inUse = (wordWrapOff ? pane_.txtDisplay3 : pane_.txtDisplay2)->get();
    hideIfMade(wordWrapOff ? pane_.txtDisplay2 : pane_.txtDisplay3);
    inUse->show();

    const bool shown = background_.start(
        parentPath(path), [&reader = reader_, path, highBitFilter, inUse](const BackgroundRead::StillWanted &) -> BackgroundRead::Apply {
            std::optional<QString> text = readText(reader, path, highBitFilter);
            if (!text)
                return [] {};
            return [inUse, text = std::move(*text)] { inUse->setPlainText(text); };
        });
    // Never leave another file's text showing while this one is read.
    if (!shown)
        inUse->setPlainText(QString());
}

void FileViewer::showPicture(const QByteArray &path)
{
    hideIfMade(pane_.txtDisplay3);
    hideIfMade(pane_.txtDisplay2);
    pane_.picDisplay->show();
    PictureBox *box = pane_.picDisplay;
    const bool shown = background_.start(parentPath(path), [&reader = reader_, path, box](const BackgroundRead::StillWanted &stillWanted) {
        return [box, picture = readPicture(reader, path, stillWanted)] { box->setPicture(picture); };
    });
    if (!shown)
        box->setPicture({});
}

} // namespace pelkora
