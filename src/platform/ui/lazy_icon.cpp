/*
 * Wraps a function that makes an icon in an icon engine, which calls it at the first request to
 * paint or for a pixmap and keeps the result for later ones.
 */
#include "platform/ui/lazy_icon.h"

#include <QIconEngine>

namespace crm {

namespace {

class LazyEngine final : public QIconEngine {
public:
    explicit LazyEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    // The copy gets the function but not the finished icon, so it makes its own.
    QIconEngine* clone() const override { return new LazyEngine(make_); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, area, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state); // The size is in the device's pixels already.
    }

private:
    const QIcon& icon()
    {
        // A null result is not remembered as done, so the function runs again next time.
        if (icon_.isNull())
            icon_ = make_();
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

} // namespace

QIcon lazyIcon(std::function<QIcon()> make)
{
    return QIcon(new LazyEngine(std::move(make)));
}

} // namespace crm
