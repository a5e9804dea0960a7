/*
 * Finds icons and the background picture, preferring files from the settings and falling back to
 * built-in drawings. `picture` looks in its cache, then `load` maps the name to a file and a
 * drawing, tries the picture folder and last wraps the SVG resource in a `DrawingEngine`.
 * `paintBackground` uses the configured picture if it can be read and otherwise paints a gradient
 * with a title. The caches are plain statics without locking, so both belong on the GUI thread.
 */
#include "framework/pictures.h"

#include "shell/file_lookup.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace crm {

namespace {

/// A picture file and the built-in drawing that stands for it.
struct StandIn {
    const char* file;
    const char* drawing;
};

constexpr StandIn standIns[] = {
    {"Agregar.bmp", "add"},     {"Ayuda.bmp", "help"},     {"Cerrar.bmp", "close"},    {"Confirmar.bmp", "confirm"},
    {"Eliminar.bmp", "delete"}, {"Modificar.bmp", "edit"}, {"Renovar.bmp", "refresh"}, {"Visualizar.bmp", "view"},
    {"Copy.bmp", "copy"},       {"Cut.bmp", "cut"},        {"Help.bmp", "help"},       {"Paint.bmp", "refresh"},
    {"Paste.bmp", "paste"},
};

/// Renders a built-in drawing at exactly the size asked for, once for each size and mode.
class DrawingEngine final : public QIconEngine {
public:
    explicit DrawingEngine(QString path) : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new DrawingEngine(path_); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for device pixels and draws them into the logical area: 16 by 16 on a screen with
        // ratio 2 takes a pixmap of 32 by 32, which stays sharp.
        painter->drawPixmap(area, pixmap(area.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The largest square that fits: 24 by 16 bounded by 16 by 24 gives 16 by 16.
        return size.boundedTo(size.transposed());
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize square = actualSize(size, mode, state);
        // The width is enough because the pixmap is square. The state is left out because `render`
        // does not depend on it.
        const QString key = QString("%1 %2 %3").arg(path_).arg(square.width()).arg(mode);
        QPixmap drawn;
        // An empty size gives a null pixmap before any painter is opened on it; on a cache hit
        // `find` has filled `drawn`.
        if (square.isEmpty() || QPixmapCache::find(key, &drawn))
            return drawn;
        drawn = render(square, mode);
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

    /// The sizes offered to the window manager.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {64, 64}}; }

private:
    QPixmap render(QSize size, QIcon::Mode mode) const
    {
        QPixmap drawn(size);
        // A new pixmap has undefined contents, so it must be cleared before drawing.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        QSvgRenderer(path_).render(&painter);
        if (mode == QIcon::Disabled) {
            // Lays the grey only over pixels already drawn, so the transparent surroundings of a
            // disabled icon stay transparent.
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.fillRect(drawn.rect(), QColor(220, 220, 220, 200));
        }
        return drawn;
    }

    QString path_;
};

QIcon fromPictureFolder(const QString& file)
{
    const QString& folder = settings().pictureFolder;
    const QString path = folder.isEmpty() ? QString() : findFile(file, folder);
    return path.isEmpty() ? QIcon() : QIcon(QPixmap(path));
}

QIcon load(const QString& file, const QString& drawing)
{
    // A file that cannot be decoded also gives a null icon, so the built-in drawing takes over.
    if (QIcon replacement = fromPictureFolder(file); !replacement.isNull())
        return replacement;
    const QString path = ":/pictures/" + drawing + ".svg";
    // Without the check an unknown name would give a non-null icon that draws nothing. The icon
    // takes ownership of the engine.
    return QFile::exists(path) ? QIcon(new DrawingEngine(path)) : QIcon();
}

QIcon load(const QString& name)
{
    for (const auto& [file, drawing] : standIns) {
        if (name.compare(file, Qt::CaseInsensitive) == 0 || name == drawing)
            return load(file, drawing);
    }
    // For names outside the table: "abc" tries abc.bmp in the folder, then the drawing abc.svg.
    return load(name + (name.contains(u'.') ? "" : ".bmp"), name);
}

/// The configured picture at this size, read again only when the size or the setting changes.
const QPixmap& configuredBackground(QSize size)
{
    static std::pair<QString, QSize> loaded;
    static QPixmap scaled;
    if (const std::pair wanted(settings().backgroundPicture, size); wanted != loaded) {
        // Remembered before reading, so a missing or broken file is not tried again at every
        // repaint. Only one size is kept; painting two sizes in turn reads the file each time.
        loaded = wanted;
        QImageReader reader(wanted.first);
        reader.setScaledSize(size);
        scaled = QFile::exists(wanted.first) ? QPixmap::fromImageReader(&reader) : QPixmap();
    }
    return scaled;
}

void paintBuiltInBackground(QPainter& painter, const QRect& area)
{
    QLinearGradient wash(area.topLeft(), area.bottomLeft());
    wash.setColorAt(0, QColor(0xf1f5fa));
    wash.setColorAt(1, QColor(0xd8e2ef));
    painter.fillRect(area, wash);

    QFont font = painter.font();
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(QColor(0x9aabc2));
    painter.drawText(area.adjusted(0, 0, -14, -6), Qt::AlignRight | Qt::AlignBottom, vl_mnu_tit);
}

} // namespace

QIcon picture(const QString& name)
{
    static QHash<std::pair<QString, QString>, QIcon> loaded;
    const std::pair key(settings().pictureFolder, name);
    const auto found = loaded.constFind(key);
    // Null icons are cached too, so a file added to the folder later is not noticed until the
    // folder setting changes.
    return found != loaded.cend() ? *found : *loaded.insert(key, load(name));
}

void paintBackground(QPainter& painter, const QRect& area)
{
    // The built-in background changes the font and the pen, which the caller must get back.
    painter.save();
    if (const QPixmap& file = configuredBackground(area.size() * painter.device()->devicePixelRatio()); !file.isNull())
        painter.drawPixmap(area, file);
    else
        paintBuiltInBackground(painter, area);
    painter.restore();
}

} // namespace crm
