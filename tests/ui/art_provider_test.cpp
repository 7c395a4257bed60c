#include "ui/pictures/art_provider.h"

#include <memory>

#include "support/scene_test.h"
#include "ui/pictures/art.h"

namespace baize {
namespace {

using ArtProviderTest = SceneTest;

// The table, drawn ahead or when it is asked for, is kept at three bytes a pixel with the very pixels drawn; a picture
// that can be seen through, even a table with rounded corners, is given as Qt Quick gives any picture.
TEST_F(ArtProviderTest, OnlyAnOpaquePictureIsKeptAtThreeBytesAPixel) {
  ArtProvider provider;
  const QSize prepared(90, 60);
  const QSize other(40, 70);
  provider.Prepare("tables/0_wide:cover::0", prepared);
  for (const QSize size : {prepared, other}) {
    QSize given;
    const std::unique_ptr<QQuickTextureFactory> table(provider.requestTexture("tables/0_wide:cover::0", &given, size));
    EXPECT_EQ(given, size);
    EXPECT_EQ(table->textureSize(), size);
    EXPECT_EQ(table->image().format(), QImage::Format_RGB888);
    QImage drawn = Art::Render("tables/0_wide", size, Qt::KeepAspectRatioByExpanding);
    drawn.reinterpretAsFormat(QImage::Format_RGB32);
    EXPECT_EQ(table->image().convertToFormat(QImage::Format_RGB32), drawn);
  }

  QSize given;
  for (const QString id : {"icons/undo:fit::0", "tables/0_wide:cover::0.1"}) {
    const std::unique_ptr<QQuickTextureFactory> picture(provider.requestTexture(id, &given, other));
    EXPECT_EQ(picture->image().format(), QImage::Format_ARGB32_Premultiplied) << id.toStdString();
  }
}

// A row of icons has the pixels of the icons one by one, each at its place, at any density; nothing lies between them.
TEST_F(ArtProviderTest, ARowOfIconsHasThePixelsOfEachIconAtItsPlace) {
  ArtProvider provider;
  constexpr int SIDE = 18;
  constexpr int PITCH = 21;
  for (const int density : {1, 2}) {
    const QSize size((2 * PITCH + SIDE) * density, SIDE * density);
    QSize given;
    const std::unique_ptr<QQuickTextureFactory> row(provider.requestTexture(
        QString("row/%1/%2/icons/star=ffed42,icons/star_outline,icons/undo:fit::0").arg(PITCH).arg(SIDE), &given,
        size));
    ASSERT_EQ(given, size);
    const QImage image = row->image();
    const QSize side(SIDE * density, SIDE * density);
    int index = 0;
    for (const QString icon : {"icons/star:fit:ffed42:0", "icons/star_outline:fit::0", "icons/undo:fit::0"}) {
      const std::unique_ptr<QQuickTextureFactory> alone(provider.requestTexture(icon, &given, side));
      const QRect place(QPoint(index++ * PITCH * density, 0), side);
      EXPECT_EQ(image.copy(place), alone->image()) << icon.toStdString() << " at " << density;
      const QRect gap(place.topRight() + QPoint(1, 0), QSize((PITCH - SIDE) * density, side.height()));
      if (index < 3) {
        EXPECT_EQ(image.copy(gap), Art::Blank(gap.size()));
      }
    }
  }
}

}  // namespace
}  // namespace baize
