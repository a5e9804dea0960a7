/*
 * Paints a picture held by an inner canvas widget, which fits it to its own size according to the
 * stretch mode. Loading replaces the picture and then has the canvas laid out and painted anew.
 */
#include "framework/controls/image.h"

#include <QPainter>
#include <QWidget>

namespace crm {

class CVLImage::Canvas final : public QWidget {
public:
    explicit Canvas(const Options& options) : stretch_(options.stretch), size_(options.size) {}

    QSize sizeHint() const override { return size_.isValid() ? size_ : image.size(); }

    QImage image;

private:
    void paintEvent(QPaintEvent*) override
    {
        QRect place = image.rect();
        if (stretch_ != Stretch::None) {
            const auto proportions = stretch_ == Stretch::Fill ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
            // A 200x100 picture on a 100x100 canvas becomes 100x50 when its proportions are kept,
            // and 100x100 under Fill.
            place.setSize(image.size().scaled(size(), proportions));
            place.moveCenter(rect().center());
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, image);
    }

    Stretch stretch_;
    QSize size_;
};

CVLImage::CVLImage(ControlOwner* owner, const Options& options)
    : Control(owner, Role::Area), canvas_(new Canvas(options))
{
    setWidget(canvas_, options.name, {});
    load(options.file);
}

bool CVLImage::load(const QString& file)
{
    canvas_->image = file.isEmpty() ? QImage() : QImage(file);
    // Without a given size the hint follows the picture, so the layout must ask again.
    canvas_->updateGeometry();
    canvas_->update();
    return !canvas_->image.isNull();
}

} // namespace crm
