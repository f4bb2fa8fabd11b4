#include "browser/FileViewer.h"

#include "browser/PreviewText.h"
#include "browser/Windows1252.h"
#include "picture/PictureDecoder.h"
#include "platform/linux/PosixFiles.h"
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

} // namespace

QString previewDisplayText(const QByteArray &gathered)
{
    // Every gathered line ends in CR LF; a text pane breaks lines on LF.
    QByteArray lines = gathered;
    lines.replace("\r\n", "\n");
    // Text that is not UTF-8 comes from the Windows code page.
    return lines.isValidUtf8() ? QString::fromUtf8(lines) : fromWindows1252(lines);
}

void fileViewer(const PreviewPane &pane, const QByteArray &path, bool wordWrapOff, bool highBitFilter)
{
    if (path.endsWith('/'))
        return;
    pane.picDisplay->hide();
    QPlainTextEdit *inUse = wordWrapOff ? pane.txtDisplay3 : pane.txtDisplay2;
    QPlainTextEdit *other = wordWrapOff ? pane.txtDisplay2 : pane.txtDisplay3;
    other->hide();
    inUse->show();

    RegularFile file = RegularFile::open(path);
    if (!file.isOpen())
        return;
    const std::optional<QByteArray> text =
        gatherPreviewText([&file](char *data, qint64 size) { return file.read(data, size); }, highBitFilter);
    if (text)
        inUse->setPlainText(previewDisplayText(*text));
}

void showPicture(const PreviewPane &pane, const QByteArray &path)
{
    pane.txtDisplay3->hide();
    pane.txtDisplay2->hide();
    pane.picDisplay->show();
    QByteArray bytes;
    RegularFile file = RegularFile::open(path);
    if (!file.isOpen() || !file.readAll(bytes, kMaxPictureFileBytes)) {
        pane.picDisplay->setPicture({});
        return;
    }
    pane.picDisplay->setPicture(decodePicture(bytes, formatOf(path)));
}

} // namespace pelkora
