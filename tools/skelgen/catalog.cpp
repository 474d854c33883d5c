/// @file catalog.cpp The atlas table and file output.
#include "catalog.h"

#include <cairo.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "core/writer.h"

namespace skelgen {

namespace {

// Ties each atlas name to a density and a build function, and takes an atlas from its name to
// files on disk. generate has buildAtlas fill a fresh AtlasDef through the matching table entry,
// then has renderAtlas paint it; writeGenerated stores the page, the atlas text and one JSON file
// per skeleton. The order of the table is the order atlasNames reports. readLevelOne changes
// nothing but the options, so it has to run before generation for its values to reach a build
// function.
struct AtlasEntry {
  const char* name;
  double density;
  std::function<void(AtlasDef&, const CastOptions&)> build;
};

// Adapts a cast function that takes no options to the signature the table stores; the options are
// dropped.
template <void (*F)(AtlasDef&)>
void plain(AtlasDef& a, const CastOptions&) {
  F(a);
}

const std::vector<AtlasEntry>& table() {
  static const std::vector<AtlasEntry> t = {
      {"group_soldiers", 2.0, plain<addSoldiers>},
      {"general", 1.5, plain<addGeneral>},
      {"group_zombies", 2.0,
       [](AtlasDef& a, const CastOptions&) {
         addWalkers(a);
         addOddities(a);
       }},
      {"zombie_11", 2.0, plain<addBrood>},
      {"zombie_13", 2.0, plain<addWraith>},
      {"zombie_14", 1.5, plain<addWraithLord>},
      {"zombie_15", 1.5, plain<addGiants>},
      {"group_buildings", 1.25, plain<addBuildings>},
      {"turret", 2.0, plain<addTurret>},
      {"gate", 1.25, plain<addGate>},
      {"skull", 1.25, plain<addSkull>},
      {"group_ui_start_end", 1.0,
       [](AtlasDef& a, const CastOptions&) {
         addStartBanners(a);
         addEndBanners(a);
       }},
      {"effect_heal_ally", 2.0, plain<addHealAlly>},
      {"effect_heal_zombie", 2.0, plain<addHealZombie>},
      {"effect_upgrade", 1.5, plain<addUpgradeEffect>},
      {"commander", 2.0, plain<addCommander>},
      {"tutorial_hand", 1.0, [](AtlasDef& a, const CastOptions& opt) { addTutorialHand(a, opt); }},
      {"world_map", 1.5, plain<addWorldMap>},
  };
  return t;
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
  // A failed open is caught here too, since writing to an unopened stream leaves it in a failed
  // state.
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace

std::vector<std::string> atlasNames() {
  std::vector<std::string> names;
  for (const AtlasEntry& e : table()) names.emplace_back(e.name);
  return names;
}

AtlasDef buildAtlas(const std::string& name, const CastOptions& opt) {
  for (const AtlasEntry& e : table()) {
    if (name != e.name) continue;
    AtlasDef a;
    // Name and density are set before the build function runs, so it can already read them from
    // the atlas.
    a.file = e.name;
    a.density = e.density;
    e.build(a, opt);
    return a;
  }
  throw std::invalid_argument("no atlas " + name);
}

Generated generate(const std::string& name, const CastOptions& opt) {
  Generated g;
  g.atlas = buildAtlas(name, opt);
  // Painting may settle on a lower density; that one is in g.page, while g.atlas keeps the density
  // asked for.
  g.page = renderAtlas(g.atlas);
  return g;
}

void writeGenerated(const Generated& g, const std::filesystem::path& spineDir) {
  std::filesystem::create_directories(spineDir);
  const std::filesystem::path png = spineDir / (g.atlas.file + ".png");
  if (cairo_surface_write_to_png(g.page.page.get(), png.string().c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + png.string());
  writeFile(spineDir / (g.atlas.file + ".atlas"), atlasText(g.atlas, g.page));
  for (const SkeletonDef& sk : g.atlas.skeletons)
    writeFile(spineDir / (sk.file + ".json"), skeletonText(sk));
}

void readLevelOne(const std::filesystem::path& mapsTable, CastOptions& opt) {
  std::ifstream in(mapsTable);
  if (!in) return;
  // The first token is read but not used; the second and third are x and y. With fewer than three
  // tokens `opt` stays untouched.
  std::string tok[3];
  for (auto& t : tok)
    if (!(in >> t)) return;
  // A damaged table must not send the hand off the screen: keep the default then.
  const int x = std::atoi(tok[1].c_str()), y = std::atoi(tok[2].c_str());
  // atoi turns text without a leading number into 0, so "abc" is rejected here as well. Accepted
  // are x from 1 to 1279 and y from 1 to 767.
  if (x <= 0 || x >= 1280 || y <= 0 || y >= 768) return;
  opt.level1X = x;
  opt.level1Y = y;
}

}  // namespace skelgen
