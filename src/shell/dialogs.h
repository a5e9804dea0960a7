#pragma once

#include <QString>

// The system's standard dialogs. Each puts the choice in its first arguments and returns whether there was one; a
// cancelled file, folder or printer dialog empties the selection. None changes the current folder.

namespace crm {

struct FileDialogOptions {
    QString folder;     ///< Where to start; the current folder when it does not exist.
    QString extensions; ///< "txt", or several separated by commas or semicolons.
    QString caption;
    QString buttonCaption;
};

/// Picks an existing file.
bool vlselfile(QString& selected, const FileDialogOptions& options);
/// Picks a file that need not exist yet.
bool vlnewfile(QString& selected, const FileDialogOptions& options);
/// Picks a picture, with a preview. Without extensions it lists every format that can be read.
bool vlselpict(QString& selected, const FileDialogOptions& options);
bool vlseldir(QString& selected, const QString& defaultFolder = {}, const QString& caption = {});

/// Colours are RGB numbers, red in the lowest byte; -1 when cancelled.
bool vlselcolor(int& selected, int defaultColour);
/// The style is "N", "B", "I" or "BI". Cancelling empties the name and leaves the rest.
bool vlselfont(QString& name, int& size, QString& style);
bool vlselprn(QString& selected);

/// Copies a file over the target, which stays as it was when the copy fails.
bool vlcopyfile(const QString& source, const QString& target);

inline constexpr auto& vlselfil = vlselfile;
inline constexpr auto& vlnewfil = vlnewfile;
inline constexpr auto& vlselpic = vlselpict;
inline constexpr auto& vlselcol = vlselcolor;
inline constexpr auto& vlselfon = vlselfont;
inline constexpr auto& vlcopyfi = vlcopyfile;

} // namespace crm
