/*
 * Builds a fixed-size dialog from the texts in ProgramState and runs it over the main window. The
 * constructor reads the state once and places its controls in twips. openAboutBox then centres the
 * finished dialog and blocks until it is closed.
 */
#include "app/AboutBox.h"

#include "app/ProgramIcon.h"
#include "state/ProgramState.h"
#include "ui/CentreOnScreen.h"
#include "ui/DialogButtons.h"
#include "ui/ProgramFont.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace pelkora {
namespace {

// The families are tried in order; the style hint guides the choice when none of them is
// installed.
QFont serifFont(qreal points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QLabel *label(const char *name, const QString &text, QWidget *parent, int left, int top, int width, int height)
{
    auto *control = new QLabel(parent);
    control->setObjectName(QLatin1String(name));
    // Names come from the account database: show them as they are, never as markup.
    control->setTextFormat(Qt::PlainText);
    control->setText(text);
    control->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeInTwips(control, left, top, width, height);
    return control;
}

} // namespace

// CustomizeWindowHint drops the default window decorations, so the title, system menu and close
// button have to be asked for by name.
AboutBox::AboutBox(const ProgramState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Pelkora"));
    setFont(programFont(true));
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));

    imgRocket = new QLabel(this);
    imgRocket->setObjectName(QStringLiteral("imgRocket"));
    // The pixmap is stretched to the label's 735 by 855 twips, so its proportions follow the
    // label.
    imgRocket->setScaledContents(true);
    imgRocket->setPixmap(programIcon().pixmap(64));
    placeInTwips(imgRocket, 300, 300, 735, 855);

    lblTitle = label("lblTitle", tr("Pelkora"), this, 1620, 180, 1935, 315);
    lblTitle->setFont(serifFont(13.5));
    lblPlatform = label("lblPlatform", state.platformText, this, 3720, 180, 975, 315);
    lblPlatform->setFont(serifFont(14.25));
    lblRelease = label("lblRelease", state.releaseText, this, 1080, 660, 3915, 255);
    // Starts at 0 and is 6315 wide in a client area of 6330, so the centred text sits in the
    // middle of the dialog.
    lblUser = label("lblUser", state.ownerName, this, 0, 1440, 6315, 195);
    lblCompany = label("lblCompany", state.organisationName, this, 0, 1680, 6315, 195);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    placeInTwips(cmdOK, 5040, 600, 975, 495);
    setDialogButtons(*this, *cmdOK, nullptr);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void openAboutBox(const ProgramState &state, QWidget &mainWindow)
{
    // On the stack despite its parent: it is destroyed on return, which also removes it from the
    // parent's children.
    AboutBox box(state, &mainWindow);
    centreOnScreen(&box);
    // Must come before exec, which would otherwise make the dialog block every window of the
    // program.
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}

} // namespace pelkora
