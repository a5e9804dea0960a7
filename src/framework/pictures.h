#pragma once

#include <QIcon>

class QPainter;

namespace crm {

/// The picture with a file's name ("Confirmar.bmp") or a plain one ("confirm"); null for an unknown name.
///
/// A file of that name in the configured picture folder, whatever its letter case, replaces the built-in drawing. A
/// plain name also takes the file that the drawing stands for, so "confirm" is replaced by Confirmar.bmp.
QIcon picture(const QString& name);

/// Fills the area with the configured background picture, stretched, or else with a quiet built-in one.
void paintBackground(QPainter& painter, const QRect& area);

} // namespace crm
