#pragma once

#include <QString>

// Handing documents and programs to the desktop. A file name is always one argument and never passes through a shell.

namespace crm {

bool ExploreFolder(const QString& folder);
/// Opens a file, or a web or mail address, in the program that the desktop keeps for it.
bool OpenDocument(const QString& name);
bool PrintDocument(const QString& file);
/// Opens a file, and asks the user for a program when the desktop has none for it.
bool ShellDoc(const QString& file);

/// Starts a program or opens a document; with `modal`, runs a program to its end. Returns 1 when the file does not
/// exist or cannot be started, else 0.
int Shell(const QString& file, bool modal = false);
/// Runs a command line, split at blanks outside double quotes, and waits for its end; false when it did not start.
bool VLShellModal(const QString& commandLine);

/// A number as four bytes, least significant first, and back.
QByteArray long2str(quint32 number);
quint32 str2long(const QByteArray& bytes);

} // namespace crm
