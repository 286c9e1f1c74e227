#include "Catalog.h"

#include "Costumes.h"
#include "Kit.h"
#include "Mascot.h"
#include "packs/Packs.h"

namespace artgen {

std::string SpritePath(const std::string& pack, const std::string& name) {
  return "packs/" + pack + "/sprites/" + name + ".svg";
}

std::vector<Asset> BuildCatalog() {
  std::vector<Asset> out;
  auto add = [&out](const std::string& pack, const std::string& name, std::string svg) {
    out.push_back({SpritePath(pack, name), std::move(svg)});
  };

  for (const Character& who : Characters()) {
    add("Public", "Character_pic" + who.key, MascotSvg(who, PortraitPose(who)));
    const auto idle = IdleLoop(who);
    for (std::size_t i = 0; i < idle.size(); ++i) {
      add("Public", "Character_idle" + who.key + "_" + std::to_string(i), MascotSvg(who, idle[i]));
    }
    const auto talk = TalkLoop(who);
    for (std::size_t i = 0; i < talk.size(); ++i) {
      add("Public", "Character_talk" + who.key + "_" + std::to_string(i), MascotSvg(who, talk[i]));
    }
    add("Game01", "DartHolder_" + who.key, MascotSvg(who, costume::DartHolder(who)));
  }

  for (kit::Sprite& s : kit::PublicKit()) add("Public", s.name, std::move(s.svg));
  for (kit::Sprite& s : packs::Teach()) add("TEACH", s.name, std::move(s.svg));
  for (kit::Sprite& s : packs::ChooseCharacter()) add("ChooseCharacter", s.name, std::move(s.svg));
  for (kit::Sprite& s : packs::ChooseGame()) add("ChooseGame", s.name, std::move(s.svg));
  for (kit::Sprite& s : packs::Option()) add("Option", s.name, std::move(s.svg));
  out.push_back({kIconSvgPath, kit::Icon()});
  return out;
}

}  // namespace artgen
