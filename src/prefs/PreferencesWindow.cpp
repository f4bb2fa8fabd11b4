#include "prefs/PreferencesWindow.h"

#include "app/Twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace pelkora {

PreferencesWindow::PreferencesWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(twipsToPixels(6675), twipsToPixels(4785));

    tabTitle = new QTabWidget(this);
    tabTitle->setObjectName(QStringLiteral("tabTitle"));
    placeInTwips(tabTitle, 0, 0, 6675, 4155);
    auto *general = new QWidget;
    auto *fileDisplay = new QWidget;
    auto *title = new QWidget;
    tabTitle->addTab(general, QStringLiteral("General"));
    tabTitle->addTab(fileDisplay, QStringLiteral("File Display"));
    tabTitle->addTab(title, QStringLiteral("Title"));

    chkWordWrap = new QCheckBox(QStringLiteral("Word Wrap Displayed Data"), general);
    chkWordWrap->setObjectName(QStringLiteral("chkWordWrap"));
    placeInTwips(chkWordWrap, 360, 2280, 6015, 255);
    chkMultiSelect = new QCheckBox(QStringLiteral("Allow Multiple File Selections"), general);
    chkMultiSelect->setObjectName(QStringLiteral("chkMultiSelect"));
    placeInTwips(chkMultiSelect, 360, 2640, 5895, 315);

    txtFileTypes = new QLineEdit(QStringLiteral("*.*"), fileDisplay);
    txtFileTypes->setObjectName(QStringLiteral("txtFileTypes"));
    placeInTwips(txtFileTypes, 360, 2520, 3975, 285);
}

} // namespace pelkora
