#include "ui/artwork.h"

#include <QImageReader>

namespace ui {

namespace {

// Named as PNG and not guessed: guessing asks every image-format plugin installed, loading
// each one (the SVG plugin with all of Qt SVG among them) before the window can show.
QPixmap embeddedPng(const QString& name)
{
    QImageReader reader(QStringLiteral(":/images/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon vornaltIcon()
{
    QIcon icon;
    for (const int size : { 32, 64, 128 })
        icon.addPixmap(embeddedPng(QStringLiteral("vornalt-%1.png").arg(size)));
    return icon;
}

QPixmap bannerPixmap(qreal devicePixelRatio)
{
    return embeddedPng(
        devicePixelRatio > 1 ? QStringLiteral("banner@2x.png") : QStringLiteral("banner.png"));
}

} // namespace ui
