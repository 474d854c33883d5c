/*
 * Checks that the texture cache shares one texture per file name and that dropping an entry does
 * not destroy a texture still held elsewhere. Each picture is registered with the fixture, then
 * loaded through the engine's cache. Shared ownership decides the rest: a texture held by a sprite
 * outlives its entry, while one that nothing holds is freed and has to be loaded anew.
 */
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
  // Still held by the sprite: taken back rather than read into memory a second time.
  EXPECT_EQ(cache.addImage("hp.jpg"), first);
  cache.removeAllTextures();
  EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, ARemovedPictureNothingHoldsIsReadAgain) {
  addPicture("hp.jpg", 64, 32);
  eng::TextureCache& cache = engine().textures();
  // Only a weak pointer is kept: the shared pointer addImage returns is gone after this statement,
  // so removing the entry must free the texture.
  std::weak_ptr<eng::Texture> first = cache.addImage("hp.jpg");
  cache.removeTextureForKey("hp.jpg");
  EXPECT_TRUE(first.expired());
  const eng::TexturePtr again = cache.addImage("hp.jpg");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextureCacheTest, RemovingUnusedTexturesKeepsWhatIsShownAndWhatIsNamed) {
  for (const char* name : {"a.png", "b.png", "c.png"}) addPicture(name, 4, 4);
  eng::TextureCache& cache = engine().textures();
  for (const char* name : {"a.png", "b.png", "c.png"}) cache.addImage(name);
  auto sprite = eng::Sprite::create("a.png");
  // The sprite holds a.png and the call names c.png, so just b.png goes and the count is 1.
  EXPECT_EQ(cache.removeUnusedTextures({"c.png"}), 1u);
  EXPECT_NE(cache.getTextureForKey("a.png"), nullptr);  // on screen
  EXPECT_EQ(cache.getTextureForKey("b.png"), nullptr);
  EXPECT_NE(cache.getTextureForKey("c.png"), nullptr);  // asked to keep
}

TEST_F(TextureCacheTest, AFileTheRendererCannotDecodeIsNotCached) {
  addPicture("broken.png", 1, 1);
  renderer().pictures.erase("broken.png");  // the file exists, but does not decode
  EXPECT_EQ(engine().textures().addImage("broken.png"), nullptr);
  EXPECT_EQ(engine().textures().size(), 0u);
}

}  // namespace
