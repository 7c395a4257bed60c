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

}  // namespace
}  // namespace baize
