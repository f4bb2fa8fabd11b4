<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Configuration</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 does not hold a list the program can read.</source>
        <translation>%1 enthält keine Liste, die das Programm lesen kann.</translation>
    </message>
    <message>
        <source>The stored value of &quot;%1&quot; cannot be used.</source>
        <translation>Der gespeicherte Wert von „%1“ ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The stored programs need more than the %1 MiB a listing file may hold. Nothing was saved; the stored programs and the options keep what was saved before.</source>
        <translation>Die gespeicherten Programme brauchen mehr als die %1 MiB, die eine Listendatei fassen darf. Nichts wurde gespeichert; die gespeicherten Programme und die Optionen behalten den zuvor gespeicherten Stand.</translation>
    </message>
    <message>
        <source>. Nothing was saved; the stored programs and the options keep what was saved before.</source>
        <translation>. Nichts wurde gespeichert; die gespeicherten Programme und die Optionen behalten den zuvor gespeicherten Stand.</translation>
    </message>
    <message>
        <source>The %1 were saved.</source>
        <translation>Die %1 wurden gespeichert.</translation>
    </message>
    <message>
        <source>The %1 were saved, but %2: they may be lost if the computer stops now.</source>
        <translation>Die %1 wurden gespeichert, aber %2: Sie können verloren gehen, wenn der Rechner jetzt ausfällt.</translation>
    </message>
    <message>
        <source>The %1 were not saved (%2) and keep what was saved before.</source>
        <translation>Die %1 wurden nicht gespeichert (%2) und behalten den zuvor gespeicherten Stand.</translation>
    </message>
    <message>
        <source>stored programs</source>
        <translation>gespeicherten Programme</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Unable to Save the Settings - </source>
        <translation>Die Einstellungen können nicht gespeichert werden - </translation>
    </message>
    <message>
        <source>Pelkora - Settings</source>
        <translation>Pelkora - Einstellungen</translation>
    </message>
    <message>
        <source>The Configuration File is Corrupt - </source>
        <translation>Die Konfigurationsdatei ist beschädigt - </translation>
    </message>
    <message>
        <source>Pelkora - Initialisation</source>
        <translation>Pelkora - Initialisierung</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>The listing file was kept as %1.bad.</source>
        <translation>Die Listendatei wurde als %1.bad aufbewahrt.</translation>
    </message>
    <message>
        <source>The listing file could not be kept as %1.bad: %2.</source>
        <translation>Die Listendatei konnte nicht als %1.bad aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <source>The settings file was kept as %1.bad.</source>
        <translation>Die Einstellungsdatei wurde als %1.bad aufbewahrt.</translation>
    </message>
    <message>
        <source>The settings file could not be kept as %1.bad: %2.</source>
        <translation>Die Einstellungsdatei konnte nicht als %1.bad aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <source>A fresh listing file was made.</source>
        <translation>Eine neue Listendatei wurde angelegt.</translation>
    </message>
    <message>
        <source>No fresh listing file could be made: %1.</source>
        <translation>Es konnte keine neue Listendatei angelegt werden: %1.</translation>
    </message>
    <message>
        <source>The stored options were deleted.</source>
        <translation>Die gespeicherten Optionen wurden gelöscht.</translation>
    </message>
    <message>
        <source>The stored options could not be deleted: %1.</source>
        <translation>Die gespeicherten Optionen konnten nicht gelöscht werden: %1.</translation>
    </message>
    <message>
        <source>The stored programs and options read before the fault keep their values for this run; every other option is at its first setting.</source>
        <translation>Die vor dem Fehler gelesenen Programme und Optionen behalten ihre Werte für diesen Lauf; jede andere Option steht auf ihrer ersten Einstellung.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be synced: %2</source>
        <translation>%1 konnte nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>EditorLaunch</name>
    <message>
        <source>Unable to Start the Editor Program Specified</source>
        <translation>Das angegebene Editorprogramm kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Pelkora - Editor Excecution</source>
        <translation>Pelkora - Editorausführung</translation>
    </message>
    <message>
        <source>This is a READ-ONLY file
<byte value="xd"/>Do you want to continue</source>
        <translation>Dies ist eine SCHREIBGESCHÜTZTE Datei
<byte value="xd"/>Möchten Sie fortfahren</translation>
    </message>
    <message>
        <source>Pelkora - Editor Execution</source>
        <translation>Pelkora - Editorausführung</translation>
    </message>
    <message>
        <source>Do you really wish to edit all %1 programs</source>
        <translation>Möchten Sie wirklich alle %1 Programme bearbeiten</translation>
    </message>
</context>
<context>
    <name>FileLaunch</name>
    <message>
        <source>Pelkora - Applicastion Execution</source>
        <translation>Pelkora - Programmausführung</translation>
    </message>
    <message>
        <source>Do you really wish to execute all %1 programs</source>
        <translation>Möchten Sie wirklich alle %1 Programme ausführen</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>The File Types Entered are Invalid</source>
        <translation>Die eingegebenen Dateitypen sind ungültig</translation>
    </message>
    <message>
        <source>Pelkora - File Types</source>
        <translation>Pelkora - Dateitypen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pelkora Help</source>
        <translation>Pelkora-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topic not found&lt;/h2&gt;&lt;p&gt;The help has no topic %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#topic-1001&quot;&gt;Contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Thema nicht gefunden&lt;/h2&gt;&lt;p&gt;Die Hilfe hat kein Thema %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#topic-1001&quot;&gt;Inhalt&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help Topic</source>
        <translation>Hilfethema</translation>
    </message>
</context>
<context>
    <name>LaunchSteps</name>
    <message>
        <source>Pelkora - Application Launcher</source>
        <translation>Pelkora - Programmstarter</translation>
    </message>
    <message>
        <source>Pelkora - Application Execution</source>
        <translation>Pelkora - Programmausführung</translation>
    </message>
    <message>
        <source>Unable to Execute this Application</source>
        <translation>Dieses Programm kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>Unable to Locate an Application for this File Type</source>
        <translation>Für diesen Dateityp wurde kein Programm gefunden</translation>
    </message>
    <message>
        <source>Unable to Start this Application - 
<byte value="xd"/>Error code = %1</source>
        <translation>Dieses Programm kann nicht gestartet werden - 
<byte value="xd"/>Fehlercode = %1</translation>
    </message>
    <message>
        <source>Pelkora</source>
        <translation>Pelkora</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Pelkora</source>
        <translation>Pelkora</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Enter the Name for the New File</source>
        <translation>Geben Sie den Namen der neuen Datei ein</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Enter the New Name for the File</source>
        <translation>Geben Sie den neuen Namen der Datei ein</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>A File with that Name already exists</source>
        <translation>Eine Datei mit diesem Namen gibt es bereits</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1-bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>Version 2.03 - Released 5th May 1996</source>
        <translation>Version 2.03 - Veröffentlicht am 5. Mai 1996</translation>
    </message>
    <message>
        <source>Pelkora</source>
        <translation>Pelkora</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>pelkora: cannot open &apos;%1&apos;: No such file or directory</source>
        <translation>pelkora: &apos;%1&apos; kann nicht geöffnet werden: Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>pelkora: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY names one that answers</source>
        <translation>pelkora: keine Anzeige für das Fenster: weder DISPLAY noch WAYLAND_DISPLAY nennt eine, die antwortet</translation>
    </message>
    <message>
        <source>Usage: pelkora [FOLDER | FILE]
Browse and preview files and launch favourite programs from one window.

A folder opens in the file lists; a file opens its folder with the file
chosen and previewed; without one, the working directory opens. When
Pelkora already runs on this display, its window takes the folder and
comes to the front, and this start ends.

  -h, --help     show this help and exit
  -V, --version  show the version and exit

Exit status: 0 when all went well, 1 when the path or the display cannot
be opened, 2 for a wrong command line.
</source>
        <translation>Aufruf: pelkora [ORDNER | DATEI]
Dateien durchsehen, in der Vorschau zeigen und Lieblingsprogramme starten, alles in einem Fenster.

Ein Ordner öffnet sich in den Dateilisten; eine Datei öffnet ihren Ordner,
mit der Datei gewählt und in der Vorschau; ohne Angabe öffnet sich das
Arbeitsverzeichnis. Läuft Pelkora auf dieser Anzeige schon, übernimmt sein
Fenster den Ordner und kommt nach vorn, und dieser Start endet.

  -h, --help     diese Hilfe zeigen und beenden
  -V, --version  die Version zeigen und beenden

Rückgabewert: 0, wenn alles gut ging, 1, wenn der Pfad oder die Anzeige nicht
geöffnet werden kann, 2 bei einem falschen Aufruf.
</translation>
    </message>
    <message>
        <source>Pelkora %1</source>
        <translation>Pelkora %1</translation>
    </message>
</context>
<context>
    <name>TitleComposer</name>
    <message>
        <source>AM</source>
        <translation>vorm.</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>nachm.</translation>
    </message>
    <message>
        <source>Pelkora</source>
        <translation>Pelkora</translation>
    </message>
</context>
<context>
    <name>TypedName</name>
    <message>
        <source>A File Name cannot hold a null character</source>
        <translation>Ein Dateiname kann kein Nullzeichen enthalten</translation>
    </message>
    <message>
        <source>Please Enter a Name for the File</source>
        <translation>Bitte geben Sie einen Namen für die Datei ein</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; are not File Names</source>
        <translation>„.“ und „..“ sind keine Dateinamen</translation>
    </message>
    <message>
        <source>There is no Folder &quot;%1&quot; in the File&apos;s Directory</source>
        <translation>Im Ordner der Datei gibt es keinen Ordner „%1“</translation>
    </message>
</context>
<context>
    <name>pelkora::AboutBox</name>
    <message>
        <source>About Pelkora</source>
        <translation>Über Pelkora</translation>
    </message>
    <message>
        <source>Pelkora</source>
        <translation>Pelkora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pelkora::FileOperations</name>
    <message>
        <source>Do you really wish to delete all %1 files</source>
        <translation>Möchten Sie wirklich alle %1 Dateien löschen</translation>
    </message>
    <message>
        <source>Pelkora - File Deletion</source>
        <translation>Pelkora - Datei löschen</translation>
    </message>
    <message>
        <source>Do You Really Want to Delete This File</source>
        <translation>Möchten Sie diese Datei wirklich löschen</translation>
    </message>
    <message>
        <source>Unable to Delete the Selected File</source>
        <translation>Die gewählte Datei kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Pelkora - File Deleteion</source>
        <translation>Pelkora - Datei löschen</translation>
    </message>
    <message>
        <source>Do you really wish to rename all %1 files</source>
        <translation>Möchten Sie wirklich alle %1 Dateien umbenennen</translation>
    </message>
    <message>
        <source>Press the Delete key to move the currently selected file to the Trash</source>
        <translation>Drücken Sie die Entf-Taste, um die gewählte Datei in den Papierkorb zu verschieben</translation>
    </message>
    <message>
        <source>Press the Delete key to permanently delete the currently selected file</source>
        <translation>Drücken Sie die Entf-Taste, um die gewählte Datei endgültig zu löschen</translation>
    </message>
    <message>
        <source>Do you really wish to move all %1 files to the Trash</source>
        <translation>Möchten Sie wirklich alle %1 Dateien in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Do You Really Want to Move This File to the Trash</source>
        <translation>Möchten Sie diese Datei wirklich in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>This File Cannot be Moved to the Trash
<byte value="xd"/>Do You Want to Delete It Permanently</source>
        <translation>Diese Datei kann nicht in den Papierkorb verschoben werden
<byte value="xd"/>Möchten Sie sie endgültig löschen</translation>
    </message>
</context>
<context>
    <name>pelkora::FileTypesDialog</name>
    <message>
        <source>File Types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Enter the file type(s) to be displayed</source>
        <translation>Geben Sie die anzuzeigenden Dateitypen ein</translation>
    </message>
    <message>
        <source>Save these file types in the INI file</source>
        <translation>Diese Dateitypen in der INI-Datei speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Invalid File Type Character</source>
        <translation>Ungültiges Zeichen im Dateityp</translation>
    </message>
    <message>
        <source>Pelkora - File Types</source>
        <translation>Pelkora - Dateitypen</translation>
    </message>
</context>
<context>
    <name>pelkora::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open File Type</source>
        <translation>Datei&amp;typ öffnen</translation>
    </message>
    <message>
        <source>&amp;Delete File</source>
        <translation>Datei &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Rename File</source>
        <translation>Datei &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Neue Datei</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Sa&amp;ve Settings Now</source>
        <translation>Einstellungen &amp;jetzt speichern</translation>
    </message>
    <message>
        <source>&amp;Screen Size</source>
        <translation>&amp;Bildschirmgröße</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Ganzer Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Half Screen</source>
        <translation>&amp;Halber Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Quarter Screen</source>
        <translation>&amp;Viertel Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;High Bit Filter</source>
        <translation>&amp;Filter für hohe Bits</translation>
    </message>
    <message>
        <source>&amp;Confirm Deletions</source>
        <translation>&amp;Löschen bestätigen</translation>
    </message>
    <message>
        <source>&amp;Minimise on Launch</source>
        <translation>Beim Start &amp;minimieren</translation>
    </message>
    <message>
        <source>&amp;Display Executable File</source>
        <translation>&amp;Ausführbare Datei anzeigen</translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation>&amp;Zeilenumbruch</translation>
    </message>
    <message>
        <source>Mu&amp;lti File Selection</source>
        <translation>Me&amp;hrere Dateien auswählen</translation>
    </message>
    <message>
        <source>&amp;Save Settings on Exit</source>
        <translation>Einstellungen beim Beenden &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;File Display</source>
        <translation>&amp;Dateianzeige</translation>
    </message>
    <message>
        <source>&amp;Exclusive Display</source>
        <translation>&amp;Exklusive Anzeige</translation>
    </message>
    <message>
        <source>&amp;Read Only Files</source>
        <translation>&amp;Schreibgeschützte Dateien</translation>
    </message>
    <message>
        <source>&amp;System Files</source>
        <translation>S&amp;ystemdateien</translation>
    </message>
    <message>
        <source>&amp;Archive Files</source>
        <translation>&amp;Archivdateien</translation>
    </message>
    <message>
        <source>&amp;Hidden Files</source>
        <translation>&amp;Versteckte Dateien</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Version History</source>
        <translation>&amp;Versionsgeschichte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Pelkora</source>
        <translation>Pelkora</translation>
    </message>
    <message>
        <source>High &amp;Bit Filter</source>
        <translation>&amp;Filter für hohe Bits</translation>
    </message>
    <message>
        <source>Confirm &amp;Deletions</source>
        <translation>&amp;Löschen bestätigen</translation>
    </message>
    <message>
        <source>Display E&amp;xecutable Files</source>
        <translation>A&amp;usführbare Dateien anzeigen</translation>
    </message>
    <message>
        <source>Press the Delete key to permanently delete the currently selected file</source>
        <translation>Drücken Sie die Entf-Taste, um die gewählte Datei endgültig zu löschen</translation>
    </message>
    <message>
        <source>File Display Options</source>
        <translation>Optionen der Dateianzeige</translation>
    </message>
    <message>
        <source>Exclusi&amp;ve Display</source>
        <translation>E&amp;xklusive Anzeige</translation>
    </message>
    <message>
        <source>A&amp;rchive Files</source>
        <translation>&amp;Archivdateien</translation>
    </message>
    <message>
        <source>H&amp;idden Files</source>
        <translation>&amp;Versteckte Dateien</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Stored Programs</source>
        <translation>Gespeicherte Programme</translation>
    </message>
    <message>
        <source>Picture Preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Dateivorschau</translation>
    </message>
</context>
<context>
    <name>pelkora::NewFileDialog</name>
    <message>
        <source>Pelkora - New File</source>
        <translation>Pelkora - Neue Datei</translation>
    </message>
    <message>
        <source>Unable to Create the New File</source>
        <translation>Die neue Datei kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>pelkora::PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>File Display</source>
        <translation>Dateianzeige</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>High Bit Filter</source>
        <translation>Filter für hohe Bits</translation>
    </message>
    <message>
        <source>Confirm File Deletions</source>
        <translation>Löschen von Dateien bestätigen</translation>
    </message>
    <message>
        <source>Minimise on Program Launch</source>
        <translation>Beim Programmstart minimieren</translation>
    </message>
    <message>
        <source>Display Executable Files</source>
        <translation>Ausführbare Dateien anzeigen</translation>
    </message>
    <message>
        <source>Word Wrap Displayed Data</source>
        <translation>Angezeigte Daten umbrechen</translation>
    </message>
    <message>
        <source>Allow Multiple File Selections</source>
        <translation>Auswahl mehrerer Dateien erlauben</translation>
    </message>
    <message>
        <source>Save Setting on Program Closure</source>
        <translation>Einstellungen beim Beenden speichern</translation>
    </message>
    <message>
        <source>File Editor Name</source>
        <translation>Name des Dateieditors</translation>
    </message>
    <message>
        <source>Select Exclusive Files for Display</source>
        <translation>Nur gewählte Dateiarten anzeigen</translation>
    </message>
    <message>
        <source>Read Only Files</source>
        <translation>Schreibgeschützte Dateien</translation>
    </message>
    <message>
        <source>Archive Files</source>
        <translation>Archivdateien</translation>
    </message>
    <message>
        <source>System Files</source>
        <translation>Systemdateien</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Versteckte Dateien</translation>
    </message>
    <message>
        <source>File Types Displayed</source>
        <translation>Angezeigte Dateitypen</translation>
    </message>
    <message>
        <source>Display Pelkora in the Title</source>
        <translation>Pelkora im Titel anzeigen</translation>
    </message>
    <message>
        <source>Display the Date in the Title</source>
        <translation>Das Datum im Titel anzeigen</translation>
    </message>
    <message>
        <source>Date as 1</source>
        <translation>Tag als 1</translation>
    </message>
    <message>
        <source>Date as 01</source>
        <translation>Tag als 01</translation>
    </message>
    <message>
        <source>Month as 1</source>
        <translation>Monat als 1</translation>
    </message>
    <message>
        <source>Month as Jan</source>
        <translation>Monat als Jan</translation>
    </message>
    <message>
        <source>Month as January</source>
        <translation>Monat als Januar</translation>
    </message>
    <message>
        <source>Year as 96</source>
        <translation>Jahr als 96</translation>
    </message>
    <message>
        <source>Year as 1996</source>
        <translation>Jahr als 1996</translation>
    </message>
    <message>
        <source>No Day</source>
        <translation>Kein Wochentag</translation>
    </message>
    <message>
        <source>Day as Mon</source>
        <translation>Wochentag als Mo</translation>
    </message>
    <message>
        <source>Day as Monday</source>
        <translation>Wochentag als Montag</translation>
    </message>
    <message>
        <source>Format as Day, Date Month Year</source>
        <translation>Format Wochentag, Tag Monat Jahr</translation>
    </message>
    <message>
        <source>Format as Day, Month Day, Year</source>
        <translation>Format Wochentag, Monat Tag, Jahr</translation>
    </message>
    <message>
        <source>Display the Time in the Title</source>
        <translation>Die Uhrzeit im Titel anzeigen</translation>
    </message>
    <message>
        <source>9:01 AM/PM</source>
        <translation>9:01 vorm./nachm.</translation>
    </message>
    <message>
        <source>9:01:22</source>
        <translation>9:01:22</translation>
    </message>
    <message>
        <source>09:01:22</source>
        <translation>09:01:22</translation>
    </message>
    <message>
        <source>Display as Name - Date - Time</source>
        <translation>Anzeige als Name - Datum - Uhrzeit</translation>
    </message>
    <message>
        <source>Display as Name - Time - Date</source>
        <translation>Anzeige als Name - Uhrzeit - Datum</translation>
    </message>
    <message>
        <source>Option Pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>Move Deleted Files to the Trash</source>
        <translation>Gelöschte Dateien in den Papierkorb verschieben</translation>
    </message>
</context>
<context>
    <name>pelkora::RenameDialog</name>
    <message>
        <source>Pelkora - File Rename</source>
        <translation>Pelkora - Datei umbenennen</translation>
    </message>
    <message>
        <source>Unable to Rename the File</source>
        <translation>Die Datei kann nicht umbenannt werden</translation>
    </message>
</context>
<context>
    <name>pelkora::SelectionEditDialog</name>
    <message>
        <source>Selection Edit</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>No. of Launches</source>
        <translation>Anzahl der Starts</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>pelkora::StoredPrograms</name>
    <message>
        <source>Maximum Number of Applications
<byte value="xd"/>    have already been entered</source>
        <translation>Die Höchstzahl an Programmen
<byte value="xd"/>    ist bereits eingetragen</translation>
    </message>
    <message>
        <source>Pelkora</source>
        <translation>Pelkora</translation>
    </message>
    <message>
        <source>This path cannot be stored because it contains a double quote or a line break:
<byte value="xd"/>%1</source>
        <translation>Dieser Pfad kann nicht gespeichert werden, weil er ein doppeltes Anführungszeichen oder einen Zeilenumbruch enthält:
<byte value="xd"/>%1</translation>
    </message>
</context>
</TS>
