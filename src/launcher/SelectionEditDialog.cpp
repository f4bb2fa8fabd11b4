/*
 * Shows one stored program in four text boxes and writes them back only when OK is pressed. The
 * constructor builds the controls and puts the boxes under eventFilter(), which selects a box's
 * text on entry; ok() then strips quotes, stores the values through the entry reference and ends
 * with accept(). The caller must keep that entry alive as long as the dialog, and tells the two
 * outcomes apart by the result of exec().
 */
#include "launcher/SelectionEditDialog.h"

#include "launcher/LaunchCountText.h"
#include "state/Paths.h"
#include "ui/CentreOnScreen.h"
#include "ui/ControlFactory.h"
#include "ui/DialogButtons.h"
#include "ui/HelpTopic.h"
#include "ui/ProgramFont.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace pelkora {
namespace {

QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    QLabel *widget = placedControl<QLabel>(parent, name, caption, {left, top, width, height});
    // A QLabel leaves its background unpainted until auto-fill is on, so the palette colour alone
    // would not show.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    return widget;
}

QString withoutQuotes(QString text)
{
    // Drops every double quote, inner ones included, because the stored fields are themselves
    // written in quotes: a "b" c becomes a b c.
    return text.remove(QLatin1Char('"'));
}

} // namespace

SelectionEditDialog::SelectionEditDialog(Parts parts, SelectionEntry &entry, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      parts_(parts), entry_(entry)
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(tr("Selection Edit"));
    setFixedSize(twipsToPixels(4500), twipsToPixels(3150));
    setFont(dialogFont());

    lblDescription = label(this, "lblDescription", tr("Description"), 180, 180, 1995, 195);
    txtDescription = placedControl<QLineEdit>(this, "txtDescription", entry.description, {180, 420, 2655, 315});
    lblPath = label(this, "lblPath", tr("Path"), 180, 900, 1935, 195);
    txtFilePath = placedControl<QLineEdit>(this, "txtFilePath", displayPath(entry.path), {180, 1140, 2655, 315});
    lblParameters = label(this, "lblParameters", tr("Parameters"), 180, 1620, 1515, 255);
    txtParameters = placedControl<QLineEdit>(this, "txtParameters", entry.parameters, {180, 1920, 2655, 315});
    lblLaunches = label(this, "lblLaunches", tr("No. of Launches"), 180, 2400, 1935, 195);
    txtLaunches = placedControl<QLineEdit>(this, "txtLaunches", QString::number(entry.launchCount), {180, 2640, 2655, 315});
    lblDescription->setBuddy(txtDescription);
    lblPath->setBuddy(txtFilePath);
    lblParameters->setBuddy(txtParameters);
    lblLaunches->setBuddy(txtLaunches);
    cmdOK = placedControl<QPushButton>(this, "cmdOK", tr("&OK"), {3000, 720, 1215, 435});
    cmdCancel = placedControl<QPushButton>(this, "cmdCancel", tr("&Cancel"), {3000, 1500, 1215, 435});
    cmdHelp = placedControl<QPushButton>(this, "cmdHelp", tr("&Help"), {3000, 2280, 1215, 435});
    setDialogButtons(*this, *cmdOK, cmdHelp);

    for (QLineEdit *box : {txtDescription, txtFilePath, txtParameters, txtLaunches})
        box->installEventFilter(this);

    centreOnScreen(this);

    connect(cmdOK, &QPushButton::clicked, this, &SelectionEditDialog::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &SelectionEditDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { showHelpTopic(parts_.state, parts_.help, HelpTopic::SelectionEdit); });
    txtDescription->setFocus();
}

bool SelectionEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Entering a box selects its whole text, so typing replaces the value.
    // A click gives the focus just before its press reaches the box, which
    // would put the cursor at the pointer and drop the selection: that one
    // press stops here.
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        switch (event->type()) {
        case QEvent::FocusIn:
            box->selectAll();
            // Only focus gained by the mouse arms the block. After Tab it stays null, so a later
            // click in the box places the cursor as usual.
            clickedInto_ = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason ? box : nullptr;
            break;
        case QEvent::FocusOut:
            // Leaving the box disarms it, so a press that comes after the focus has moved on is
            // not swallowed.
            clickedInto_ = nullptr;
            break;
        case QEvent::MouseButtonPress:
            // The exchange disarms before the comparison, so one press at most is stopped: the
            // first click into txtFilePath selects its text, the second places the cursor.
            if (std::exchange(clickedInto_, nullptr) == box)
                return true;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SelectionEditDialog::ok()
{
    entry_.description = withoutQuotes(txtDescription->text());
    // The shown path is decoded; unchanged, it keeps the stored bytes.
    const QString pathText = withoutQuotes(txtFilePath->text());
    if (pathText != displayPath(entry_.path))
        entry_.path = QFile::encodeName(pathText);
    entry_.parameters = withoutQuotes(txtParameters->text());
    // Text that is not a number becomes 0 in the box itself, so the conversion below reads the
    // same value that is displayed.
    if (!isNumericText(txtLaunches->text()))
        txtLaunches->setText(QStringLiteral("0"));
    entry_.launchCount = launchCountFromText(txtLaunches->text());
    // This comes after the path is stored, so an emptied description takes the new path: with
    // /opt/a changed to /opt/b it becomes /opt/b.
    if (entry_.description.isEmpty())
        entry_.description = displayPath(entry_.path);
    accept();
}

} // namespace pelkora
