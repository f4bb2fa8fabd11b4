#pragma once

#include "app/ProgramContext.h"

#include <QByteArray>
#include <QString>

class QAbstractItemView;

namespace pelkora {

class MainWindow;

// Titles and texts the launch actions share.
inline const QString kLauncherTitle = QStringLiteral("Pelkora - Application Launcher");
inline const QString kExecutionTitle = QStringLiteral("Pelkora - Application Execution");
inline const QString kExecuteFailure = QStringLiteral("Unable to Execute this Application");

// Minimises the main window when Minimise on Launch is checked.
void minimiseOnLaunch(MainWindow &main);
void restoreMainWindow(MainWindow &main);

// Shows an OK box with the exclamation icon.
void showExclamation(const ProgramContext &context, const QString &text, const QString &title);

// Asks a Yes/No question with the question icon; true on Yes.
bool askYesNo(const ProgramContext &context, const QString &text, const QString &title);

// Reports a shell result the way every launch does: above 32 nothing, 31 "no
// application" (and the window back to normal), anything else as an error
// code, with the window left as it is.
void reportShellResult(const ProgramContext &context, int result);

// Makes a directory the process's current directory; false when it cannot.
bool makeDirectoryCurrent(const QByteArray &directory);

// Selected marks of a list, by row.
int selectedRowCount(const QAbstractItemView &list);
bool isRowSelected(const QAbstractItemView &list, int row);
void deselectRow(QAbstractItemView &list, int row);

} // namespace pelkora
