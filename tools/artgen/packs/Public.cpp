/*
 * Lists the Public pack's pictures: portrait, idle and talk frames for each character, then the
 * kit's sprites and the icon.
 */
#include "../Kit.h"
#include "../Mascot.h"
#include "Packs.h"

namespace artgen::packs {

void AddSprite(std::vector<Asset>& out, const std::string& pack, const std::string& name,
               std::string svg) {
  out.push_back({SpritePath(pack, name), std::move(svg)});
}

std::vector<Asset> Public() {
  const std::string pack = "Public";
  std::vector<Asset> out;
  for (const Character& who : Characters()) {
    AddSprite(out, pack, "Character_pic" + who.key, MascotSvg(who, PortraitPose(who)));
    const auto idle = IdleLoop(who);
    for (std::size_t i = 0; i < idle.size(); ++i)
      AddSprite(out, pack, "Character_idle" + who.key + "_" + std::to_string(i),
                MascotSvg(who, idle[i]));
    const auto talk = TalkLoop(who);
    for (std::size_t i = 0; i < talk.size(); ++i)
      AddSprite(out, pack, "Character_talk" + who.key + "_" + std::to_string(i),
                MascotSvg(who, talk[i]));
  }
  // The reference is not const, so the picture's text can be moved out instead of copied.
  for (kit::Sprite& s : kit::PublicKit()) AddSprite(out, pack, s.name, std::move(s.svg));
  // Pushed directly because the icon has its own path, not one built by SpritePath.
  out.push_back({kIconSvgPath, kit::Icon()});
  return out;
}

}  // namespace artgen::packs
