/// @file scene_load.cpp The loading scene's set-up and its one-item-per-frame state machine.
#include "scenes/load/scene_load.h"

#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "eng/actions.h"
#include "eng/engine.h"
#include "eng/label.h"
#include "eng/sprite.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/game_font.h"
#include "shell/skeleton_cache.h"
#include "shell/store_keys.h"

bool SceneLoad::isStartFirst = true;
bool SceneLoad::isClearMaps = false;

namespace {

// The battle's last texture is not pre-loaded: the battle loads it when it first shows it.
constexpr int kPlayTexturesPreloaded = 26;

// The full-screen picture behind the loading text; only a loading scene shows it.
constexpr const char* kPicture = "hp.jpg";
// The tutorial guide's page is one of the shared first-start pictures, but only the first-run
// tutorials show it: it is not kept through scenes that do not, and is read again if a later
// tutorial asks for it.
constexpr const char* kTutorialPage = "spine/tutorial_hand.png";

template <const auto& List>
void preloadSound(int i) {
  eng::Engine::get().audio().preloadEffect(List[static_cast<std::size_t>(i)]);
}

template <const auto& List>
void loadTexture(int i) {
  eng::Engine::get().textures().addImage(List[static_cast<std::size_t>(i)]);
}

template <const auto& List>
void removeTexture(int i) {
  eng::Engine::get().textures().removeTextureForKey(List[static_cast<std::size_t>(i)]);
}

/// What the scene left behind and the next one does not load: pictures that nothing shows any
/// more (the ones a scene loaded for itself as it went, beside its list) are released with the
/// scene, except the shared ones of the first start. The skeleton cache holds its atlases'
/// pages, so they stay.
void releaseUnusedTextures(bool keepTutorialPage = false) {
  std::vector<std::string> shared(SceneLoad::arrSpineLoadGeneral.begin(),
                                  SceneLoad::arrSpineLoadGeneral.end());
  if (!keepTutorialPage) std::erase(shared, kTutorialPage);
  eng::Engine::get().textures().removeUnusedTextures(shared);
}

/// The pictures of the scene being left, all at once: the scene itself is gone when a loading
/// scene enters, so they go before the loading picture is made instead of one a frame beside
/// it (the per-frame removals of the list then find nothing left to remove).
template <const auto& List>
void dropList() {
  for (const char* name : List) eng::Engine::get().textures().removeTextureForKey(name);
  releaseUnusedTextures();
}

void cacheSkeleton(int record) {
  SkeletonCache::cacheRecord(record);
}

/// A state that walks a list one item per frame, then moves on (and maybe opens a scene).
struct ListStep {
  int state;
  int limit;
  void (*item)(int);
  int next;
  std::shared_ptr<eng::Scene> (*open)();
};

constexpr int countOf(const auto& list) {
  return static_cast<int>(list.size());
}

const ListStep kListSteps[] = {
    {SceneLoad::STATE_SOUNDS, countOf(SceneLoad::arrFileSound),
     preloadSound<SceneLoad::arrFileSound>, SceneLoad::STATE_DATA, nullptr},
    {SceneLoad::STATE_SKELETONS, ControlData::NUM_SPINE_RECORD, cacheSkeleton,
     SceneLoad::STATE_GENERAL_TEXTURES, nullptr},
    {SceneLoad::STATE_GENERAL_TEXTURES, countOf(SceneLoad::arrSpineLoadGeneral),
     loadTexture<SceneLoad::arrSpineLoadGeneral>, SceneLoad::STATE_OPENING, SceneMaps::createScene},
    {SceneLoad::STATE_DROP_PLAY, countOf(SceneLoad::arrFileLoadPlay),
     removeTexture<SceneLoad::arrFileLoadPlay>, SceneLoad::STATE_LOAD_MAPS, nullptr},
    {SceneLoad::STATE_DROP_MAPS, countOf(SceneLoad::arrFileLoadMaps),
     removeTexture<SceneLoad::arrFileLoadMaps>, SceneLoad::STATE_LOAD_PLAY, nullptr},
    {SceneLoad::STATE_LOAD_MAPS, countOf(SceneLoad::arrFileLoadMaps),
     loadTexture<SceneLoad::arrFileLoadMaps>, SceneLoad::STATE_OPENING, SceneMaps::createScene},
    {SceneLoad::STATE_LOAD_PLAY, kPlayTexturesPreloaded, loadTexture<SceneLoad::arrFileLoadPlay>,
     SceneLoad::STATE_OPENING, ScenePlay::createScene},
};

}  // namespace

std::shared_ptr<eng::Scene> SceneLoad::createScene() {
  return shell::createLayerScene<SceneLoad>();
}

void SceneLoad::init() {
  initStart();
  scheduleUpdate();
  auto& dispatcher = eng::Engine::get().director().getEventDispatcher();
  auto keys = eng::KeyListener::create();
  keys->onKeyReleased = [](eng::KeyCode) {};
  dispatcher.addKeyListener(keys, this);
  // The loading scene claims no touch: it only looks where the finger is.
  auto touch = eng::TouchListener::create();
  touch->swallowTouches = true;
  touch->onTouchBegan = [](eng::Touch& t) {
    (void)t.getLocation();
    return false;
  };
  touch->onTouchMoved = [](eng::Touch&) {};
  touch->onTouchEnded = [](eng::Touch&) {};
  dispatcher.addTouchListener(touch, this);
}

void SceneLoad::initStart() {
  auto& engine = eng::Engine::get();
  // Its picture is put in when the scene enters (onEnter), after the scene it follows.
  auto picture = eng::Sprite::create();
  picture->setAnchorPoint({0.5f, 0.5f});
  picture->setPosition(640, 384);
  spritePicture = picture.get();
  addChild(picture);

  auto label = eng::Label::createWithTTF("Loading ...", shell::kGameFont, 30);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(640, 170);
  label->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::FadeOut::create(0.2f), eng::FadeIn::create(0.2f)})));
  labelLoading = label.get();
  addChild(label, 1);

  varLoadCount = 0;
  if (isStartFirst) {
    varLoadState = STATE_SOUNDS;
    isStartFirst = false;
    engine.audio().preloadBackgroundMusic("raw/bgm_gp.mp3");
    engine.audio().preloadBackgroundMusic("raw/bgm_menu.mp3");
  } else {
    varLoadState = isClearMaps ? STATE_DROP_MAPS : STATE_DROP_PLAY;
  }
}

void SceneLoad::onEnter() {
  if (varLoadState == STATE_DROP_PLAY) dropList<arrFileLoadPlay>();
  if (varLoadState == STATE_DROP_MAPS) dropList<arrFileLoadMaps>();
  if (spritePicture && !spritePicture->getTexture()) {
    spritePicture->setTexture(kPicture);
    const eng::Size win = eng::Engine::get().director().getWinSize();
    const eng::Size size = spritePicture->getContentSize();
    if (size.width > 0 && size.height > 0) {
      spritePicture->setScale(win.width / size.width, win.height / size.height);
    }
  }
  eng::Layer::onEnter();
}

void SceneLoad::onExit() {
  // The picture goes with the scene instead of staying in memory until the next loading scene.
  eng::Engine::get().textures().removeTextureForKey(kPicture);
  eng::Layer::onExit();
}

void SceneLoad::updateDataTask() {
  ++varLoadCount;
  switch (varLoadCount) {
    case 1:
      ControlData::loadObject();
      break;
    case 2:
      ControlData::timeShowAdd = keys::read(keys::kTimeShowAdd);
      ControlData::varMoneyGame = keys::read(keys::kCoins);
      ControlData::isSavedLoaded = true;
      break;
    case 3:
      ControlAudio::isMusic = keys::read(keys::kMusic);
      break;
    default:
      varLoadCount = 0;
      varLoadState = STATE_SKELETONS;
      break;
  }
}

void SceneLoad::update(float) {
  if (varLoadState == STATE_DATA) {
    updateDataTask();
    return;
  }
  for (const ListStep& step : kListSteps) {
    if (step.state != varLoadState) continue;
    if (varLoadCount < step.limit) {
      step.item(varLoadCount);
      ++varLoadCount;
      return;
    }
    // The frame after the last item moves on instead of doing one.
    if (varLoadState == STATE_DROP_PLAY || varLoadState == STATE_DROP_MAPS) releaseUnusedTextures();
    // The first start's skeletons loaded every page of theirs; the map keeps those it shows.
    if (varLoadState == STATE_GENERAL_TEXTURES) releaseUnusedTextures(true);
    varLoadCount = 0;
    varLoadState = step.next;
    if (step.open) eng::Engine::get().director().replaceScene(step.open());
    return;
  }
}
