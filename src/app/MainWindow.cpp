/*
 * Builds the main window: a grey client widget holds the controls, which are placed at fixed
 * positions given in twips. The constructor runs the create steps one after another, and their
 * order matters, because Qt's Tab order follows the order in which controls are made. The two text
 * panes are left out and made on first use by createTextPanes, which has to mend the Tab order
 * itself. Option controls start with default marks, and closing the window calls the handler that
 * was set, if there is one.
 */
#include "app/MainWindow.h"

#include "platform/linux/BlankCaption.h"
#include "ui/ControlFactory.h"
#include "ui/DirectoryListView.h"
#include "ui/DriveList.h"
#include "ui/FileListView.h"
#include "ui/OptionCheckBox.h"
#include "ui/PathPanel.h"
#include "ui/PictureBox.h"
#include "ui/ProgramFont.h"
#include "ui/SeparatorLine.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <tuple>

namespace pelkora {
namespace {

const QColor kLightGrey(192, 192, 192);

// Both panes get the same rectangle as picDisplay, so only one of the three should be visible at a
// time. The pane starts hidden, and whoever previews a file shows it.
QPlainTextEdit *previewTextPane(const char *name, QWidget *parent, bool wrap)
{
    auto *pane = namedControl<QPlainTextEdit>(name, parent);
    pane->setReadOnly(true);
    // Text files read best in a fixed-width face.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    fixed.setBold(false);
    pane->setFont(fixed);
    pane->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // One policy serves both directions: a wrapping pane shows no scroll bars at all, the other
    // always shows both.
    const Qt::ScrollBarPolicy bars = wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
    pane->setHorizontalScrollBarPolicy(bars);
    pane->setVerticalScrollBarPolicy(bars);
    placeInTwips(pane, 6300, 120, 4695, 4575);
    pane->hide();
    return pane;
}

QCheckBox *checkBox(const char *name, const QString &caption, QWidget *parent, bool checked)
{
    auto *box = namedControl<OptionCheckBox>(name, caption, parent);
    box->setChecked(checked);
    return box;
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the hints listed count: the
// window can be minimised and closed but is given no maximise button.
MainWindow::MainWindow(Volumes &volumes, const DirectoryReader &reader)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Pelkora"));
    keepEmptyCaptionBlank(*this);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMainClient"));
    // The colours are set on the client, not on the window, so its child controls inherit them and
    // the menu bar keeps its own.
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    palette.setColor(QPalette::Button, kLightGrey);
    client->setPalette(palette);
    // A plain child widget does not paint its Window colour by itself; without this the grey would
    // not show.
    client->setAutoFillBackground(true);
    // Controls made later as children of the client inherit this font, unless they set their own
    // as the text panes do.
    client->setFont(programFont(true));
    setCentralWidget(client);

    createBrowser(client, volumes, reader);
    createPreview(client);
    createOptionFrames(client);
    createButtonsAndLines(client);
    createMenus();

    // The clock is only prepared here; the constructor does not start it.
    tmrClock = namedControl<QTimer>("tmrClock", this);
    tmrClock->setInterval(1000);
    // A coarse timer may fire up to 5% early, so two ticks could fall in one
    // second and the caption's seconds stand still for two.
    tmrClock->setTimerType(Qt::PreciseTimer);

    // The menu bar has to sit inside the window, because its height is added to the client's just
    // below. The menus must exist by then, or the size hint would be that of an empty bar.
    menuBar()->setNativeMenuBar(false);
    resize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips) + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() = default;

void MainWindow::createBrowser(QWidget *client, Volumes &volumes, const DirectoryReader &reader)
{
    drvCurrent = namedControl<DriveList>("drvCurrent", volumes, reader, client);
    placeInTwips(drvCurrent, 80, 120, 3315, 315);
    drvCurrent->setAccessibleName(tr("Drives"));
    dirCurrent = namedControl<DirectoryListView>("dirCurrent", reader, client);
    // The directory list ends level with the file lists: 600 + 2505 and 120 + 2985 both make 3105
    // twips.
    placeInTwips(dirCurrent, 80, 600, 3315, 2505);
    dirCurrent->setAccessibleName(tr("Directories"));
    fleCurrent = namedControl<FileListView>("fleCurrent", FileListView::Selection::Single, reader, client);
    placeInTwips(fleCurrent, 3540, 120, 2490, 2985);
    // This list lies exactly over fleCurrent and starts hidden, in step with the unchecked Multi
    // File Selection item. Switching between them means showing one and hiding the other.
    fleMultipleCurrent = namedControl<FileListView>("fleMultipleCurrent", FileListView::Selection::Extended, reader, client);
    placeInTwips(fleMultipleCurrent, 3540, 120, 2490, 2985);
    fleMultipleCurrent->hide();
    for (FileListView *files : {fleCurrent, fleMultipleCurrent})
        files->setAccessibleName(tr("Files"));

    lstSelection = namedControl<QListView>("lstSelection", client);
    lstSelection->setSelectionMode(QAbstractItemView::MultiSelection);
    placeInTwips(lstSelection, 60, 3360, 5955, 3375);
    lstSelection->setAccessibleName(tr("Stored Programs"));
    pnlPath = namedControl<PathPanel>("pnlPath", client);
    placeInTwips(pnlPath, 75, 6900, 3675, 495);
}

void MainWindow::createPreview(QWidget *client)
{
    picDisplay = namedControl<PictureBox>("picDisplay", client);
    placeInTwips(picDisplay, 6300, 120, 4695, 4575);
    picDisplay->setAccessibleName(tr("Picture Preview"));
}

// Made after the window is shown, the panes take the place in the Tab order
// that they would have had made with the window: after the stored programs.
void MainWindow::createTextPanes()
{
    QWidget *client = centralWidget();
    // Walks back from the picture box to the nearest earlier control that can take the focus.
    // Reaching the window itself ends the walk, so it cannot circle for ever when no control
    // qualifies.
    QWidget *before = picDisplay;
    while (before->focusPolicy() == Qt::NoFocus && before != this)
        before = before->previousInFocusChain();
    for (auto [pane, name, wrap] : {std::tuple{&txtDisplay2, "txtDisplay2", true},
                                    std::tuple{&txtDisplay3, "txtDisplay3", false}}) {
        QPlainTextEdit *made = previewTextPane(name, client, wrap);
        made->setAccessibleName(tr("File Preview"));
        setTabOrder(before, made);
        // Both LaterControls receive their widget in this one run, whichever of them was asked
        // for.
        pane->made(made);
        // The next pane follows this one, so Tab goes from txtDisplay2 to txtDisplay3.
        before = made;
    }
}

void MainWindow::createOptionFrames(QWidget *client)
{
    fraOptions = namedControl<QGroupBox>("fraOptions", client);
    placeInTwips(fraOptions, 6300, 4860, 4695, 1335);
    chkHighBitFilter = checkBox("chkHighBitFilter", tr("High &Bit Filter"), fraOptions, false);
    placeInTwips(chkHighBitFilter, 100, 165, 1935, 255);
    chkDeletions = checkBox("chkDeletions", tr("Confirm &Deletions"), fraOptions, true);
    placeInTwips(chkDeletions, 100, 480, 1935, 255);
    chkMinimise = checkBox("chkMinimise", tr("&Minimise on Launch"), fraOptions, true);
    placeInTwips(chkMinimise, 2150, 180, 2415, 255);
    chkExecutable = checkBox("chkExecutable", tr("Display E&xecutable Files"), fraOptions, false);
    placeInTwips(chkExecutable, 2150, 480, 2415, 255);
    lblDeleteNote = namedControl<QLabel>(
        "lblDeleteNote", tr("Press the Delete key to permanently delete the currently selected file"),
        fraOptions);
    lblDeleteNote->setAlignment(Qt::AlignCenter);
    lblDeleteNote->setWordWrap(true);
    placeInTwips(lblDeleteNote, 720, 840, 3225, 435);

    fraDisplay = namedControl<QGroupBox>("fraDisplay", client);
    placeInTwips(fraDisplay, 7215, 6240, 3795, 1215);
    lblFileOptions = namedControl<QLabel>("lblFileOptions", tr("File Display Options"), fraDisplay);
    // Starting from the label's current font keeps the inherited face and size and adds only the
    // underline.
    QFont underlined = lblFileOptions->font();
    underlined.setUnderline(true);
    lblFileOptions->setFont(underlined);
    placeInTwips(lblFileOptions, 100, 180, 1695, 255);

    struct Option {
        const char *name;
        const char *caption;
        int left, top, width;
    };
    // The table keeps untranslated captions: QT_TR_NOOP marks them for the translation tools, and
    // tr looks them up in the loop. The number in each name is the entry's index in
    // chkFileDisplayOptions, so entries must not be reordered.
    static constexpr std::array<Option, 5> options{{
        {"chkFileDisplayOptions(0)", QT_TR_NOOP("Exclusi&ve Display"), 1900, 240, 1815},
        {"chkFileDisplayOptions(1)", QT_TR_NOOP("&Read Only Files"), 80, 540, 1695},
        {"chkFileDisplayOptions(2)", QT_TR_NOOP("A&rchive Files"), 1900, 540, 1815},
        {"chkFileDisplayOptions(3)", QT_TR_NOOP("&System Files"), 80, 840, 1635},
        {"chkFileDisplayOptions(4)", QT_TR_NOOP("H&idden Files"), 1900, 840, 1815},
    }};
    for (size_t i = 0; i < options.size(); ++i) {
        const Option &o = options[i];
        chkFileDisplayOptions[i] = checkBox(o.name, tr(o.caption), fraDisplay, false);
        placeInTwips(chkFileDisplayOptions[i], o.left, o.top, o.width, 255);
    }
}

void MainWindow::createButtonsAndLines(QWidget *client)
{
    struct Button {
        // Points at the window's own member, so that the loop can store the new button there.
        QPushButton **control;
        const char *name;
        const char *caption;
        int left, top, width;
    };
    // In the left group each button starts 105 twips after the one before: Add ends at 3900 + 675
    // = 4575 and Edit starts at 4680.
    const std::array<Button, 5> buttons{{
        {&cmdAdd, "cmdAdd", QT_TR_NOOP("&Add"), 3900, 6960, 675},
        {&cmdEdit, "cmdEdit", QT_TR_NOOP("&Edit"), 4680, 6960, 615},
        {&cmdClear, "cmdClear", QT_TR_NOOP("&Clear"), 5400, 6960, 615},
        {&cmdHelp, "cmdHelp", QT_TR_NOOP("&Help"), 6345, 6420, 735},
        {&cmdQuit, "cmdQuit", QT_TR_NOOP("&Quit"), 6345, 6960, 735},
    }};
    for (const Button &b : buttons) {
        *b.control = namedControl<QPushButton>(b.name, tr(b.caption), client);
        (*b.control)->setAutoDefault(false);
        placeInTwips(*b.control, b.left, b.top, b.width, 375);
    }

    struct Line {
        bool dark;
        int x1, y1, x2, y2;
    };
    // Each dark line has a white partner 30 twips to its left or above it, such as x 6180 and
    // 6150, which makes the pair look like a groove. The second pair runs from right to left, so
    // x1 may be greater than x2.
    static constexpr std::array<Line, 6> ends{{
        {true, 6180, 120, 6180, 7440},
        {false, 6150, 120, 6150, 7440},
        {true, 6120, 3240, 75, 3240},
        {false, 6120, 3210, 75, 3210},
        {true, 6180, 4830, 10995, 4830},
        {false, 6180, 4800, 11010, 4800},
    }};
    for (size_t i = 0; i < ends.size(); ++i) {
        lines[i] = new SeparatorLine(ends[i].dark ? QColor(128, 128, 128) : QColor(Qt::white), client);
        lines[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        lines[i]->setEnds(ends[i].x1, ends[i].y1, ends[i].x2, ends[i].y2);
    }
}

// The handler runs before the event is accepted, while the controls can still be read. It returns
// nothing and so cannot stop the close. The test is needed because calling an empty std::function
// throws.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (closeHandler_)
        closeHandler_();
    event->accept();
}

} // namespace pelkora
