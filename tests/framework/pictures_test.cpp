/*
 * Renders named pictures at 24 pixels and checks that known names give a visible drawing, that an
 * unknown name gives a null icon, and that image files in the configured folder replace the
 * built-in drawings. The second test works on the shared settings, so it copies them first and
 * puts the copy back at its end.
 */
#include "framework/pictures.h"

#include "shell/settings.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace crm {

namespace {

QImage filled(Qt::GlobalColor colour)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QImage imageOf(const QString& name)
{
    return picture(name).pixmap(24).toImage();
}

} // namespace

TEST(Pictures, EveryButtonHasADrawing)
{
    for (const char* name :
         {"Agregar.bmp", "Ayuda.bmp", "Cerrar.bmp", "Confirmar.bmp", "Copy.bmp", "Cut.bmp", "Eliminar.bmp", "Help.bmp",
          "Modificar.BMP", "Paint.bmp", "Paste.bmp", "Renovar.bmp", "VISUALIZAR.BMP", "search", "crm_talvenor"}) {
        EXPECT_EQ(imageOf(name).size(), QSize(24, 24)) << name;
        EXPECT_NE(imageOf(name), filled(Qt::transparent)) << name;
    }
    EXPECT_TRUE(picture("Otro.bmp").isNull());
}

TEST(Pictures, ReadableFilesReplaceTheBuiltInOnes)
{
    const QImage builtInClose = imageOf("close");
    const QTemporaryDir folder;
    filled(Qt::red).save(folder.filePath("CONFIRMAR.BMP"));
    // Creates an empty file, which exists but holds no image. "Cerrar.bmp" must then still give
    // the built-in drawing, captured above as "close" before the folder was set.
    QFile(folder.filePath("Cerrar.bmp")).open(QIODevice::WriteOnly);
    const Settings before = settings();
    settings().pictureFolder = folder.path();
    settings().backgroundPicture = folder.filePath("CONFIRMAR.BMP");

    EXPECT_EQ(imageOf("Confirmar.bmp").pixelColor(1, 1), Qt::red);
    EXPECT_EQ(imageOf("confirm").pixelColor(1, 1), Qt::red);
    EXPECT_EQ(imageOf("Cerrar.bmp"), builtInClose);

    QImage window(100, 50, QImage::Format_RGB32);
    QPainter painter(&window);
    paintBackground(painter, window.rect());
    // The 24-pixel red picture has to reach the far corner of the 100 by 50 image.
    EXPECT_EQ(window.pixelColor(99, 49), Qt::red);
    settings() = before;
}

} // namespace crm
