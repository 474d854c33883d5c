#include "eng/texture_cache.h"

#include <gtest/gtest.h>

#include "eng/sprite.h"
#include "support/engine_fixture.h"

namespace {

using TextureCacheTest = enginetest::EngineFixture;

TEST_F(TextureCacheTest, CachesUntilRemovedAndSpritesKeepTheirTexture) {
  addPicture("hp.jpg", 64, 32);
  eng::TextureCache& cache = engine().textures();
  const eng::TexturePtr first = cache.addImage("hp.jpg");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.addImage("hp.jpg"), first);
  auto sprite = eng::Sprite::create("hp.jpg");
  cache.removeTextureForKey("hp.jpg");
  EXPECT_EQ(cache.getTextureForKey("hp.jpg"), nullptr);
  EXPECT_EQ(sprite->getTexture(), first.get());  // still on screen
  const eng::TexturePtr again = cache.addImage("hp.jpg");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);  // read from the file again
  cache.removeAllTextures();
  EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, AFileTheRendererCannotDecodeIsNotCached) {
  addPicture("broken.png", 1, 1);
  renderer().pictures.erase("broken.png");  // the file exists, but does not decode
  EXPECT_EQ(engine().textures().addImage("broken.png"), nullptr);
  EXPECT_EQ(engine().textures().size(), 0u);
}

}  // namespace
