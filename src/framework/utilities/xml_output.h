#pragma once

#include <QString>

// Writes the program's one XML document in progress. Every routine answers 0 when done, 1 when output is not started
// (for `XmlStart`, already started), and 2 when no element is open or the writer reports an error.

namespace crm {

int XmlStart(const QString& fileName);
/// Ends the elements still open and saves the file.
int XmlEnd();

int XmlBeginElement(const QString& name);
int XmlEndElement();
/// A whole element that holds only text.
int XmlValue(const QString& name, const QString& value);
int XmlAtt(const QString& name, const QString& value);
int XmlText(const QString& text);
/// The same as `XmlText`: markup in the text is escaped too.
int XmlRaw(const QString& text);

} // namespace crm
